/*
 * Holds the choices of a score report's settings between a settings object and the controls. A
 * derived form fills them with read, the controls change them, and write puts them back; the
 * derived form also supplies the wording of the partial policies.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vz {

/// Which inspections a position in Constants::inspectionTypes() stands for.
struct InspectionKinds {
    bool internal;
    bool external;

    // Position 0 gives internal only, 1 external only, and any other position both. The order of
    // Constants::inspectionTypes() must agree with this.
    static InspectionKinds at(int position) { return {position != 1, position != 0}; }
};

/// The settings that the report menu and the as-you-go report share, as their controls show them.
class ScoreSettingsForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is a base of forms")
    Q_PROPERTY(QStringList inspectionTypes READ inspectionTypes CONSTANT)
    Q_PROPERTY(QStringList partialPolicies READ partialPolicies CONSTANT)
    Q_PROPERTY(int months READ months NOTIFY changed)
    Q_PROPERTY(bool canDecrementMonths READ canDecrementMonths NOTIFY changed)
    Q_PROPERTY(bool canIncrementMonths READ canIncrementMonths NOTIFY changed)
    Q_PROPERTY(int inspectionType MEMBER m_inspectionType NOTIFY changed)
    Q_PROPERTY(int partialPolicy MEMBER m_partialPolicy NOTIFY changed)
public:
    // Both bounds are inclusive: at 1 the count can't go down, at 12 it can't go up.
    static constexpr int MIN_MONTHS = 1;
    static constexpr int MAX_MONTHS = 12;

    Q_INVOKABLE void decrementMonths();
    Q_INVOKABLE void incrementMonths();
    bool canDecrementMonths() const { return m_months > MIN_MONTHS; }
    bool canIncrementMonths() const { return m_months < MAX_MONTHS; }

    QStringList inspectionTypes() const;
    // The positions in this list are the values that the three policy getters below compare with,
    // so an override must keep to that order.
    virtual QStringList partialPolicies() const = 0;

    int months() const { return m_months; }
    InspectionKinds kinds() const { return InspectionKinds::at(m_inspectionType); }
    // How partial inspections count. With none of these they are left out.
    bool unratedAsNA() const { return m_partialPolicy == 1; }
    bool unratedAsDefault() const { return m_partialPolicy == 2; }
    bool onlyRated() const { return m_partialPolicy == 3; }

signals:
    void changed();

protected:
    // Works with any type that has these three getters. The months are taken as they stand, since
    // the bounds apply to the steps alone; the settings must hold a count in range.
    template <typename Settings>
    void read(const Settings& settings)
    {
        m_months = settings.months();
        m_inspectionType = settings.inspectionType();
        m_partialPolicy = settings.AISPartialType();
        emit changed();
    }

    // The counterpart of read, with the same three values. It leaves the form unchanged and emits
    // nothing.
    template <typename Settings>
    void write(Settings& settings) const
    {
        settings.setMonths(m_months);
        settings.setInspectionType(m_inspectionType);
        settings.setAISPartialType(m_partialPolicy);
    }

private:
    // These defaults stand until read is called: one month, internal inspections, partial ones
    // left out.
    int m_months = MIN_MONTHS;
    int m_inspectionType = 0;
    int m_partialPolicy = 0;
};

} // namespace vz
