#pragma once

#include "features/reports/ReportPlace.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vz {

/// The report menu's choice of a sublocation and a section. The first entry of either list is "None".
class ReportPlaceForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report menu owns it")
    Q_PROPERTY(QStringList sublocations READ sublocationNames NOTIFY sublocationsChanged)
    Q_PROPERTY(QStringList sections READ sectionNames NOTIFY sectionsChanged)
    Q_PROPERTY(int sublocationIndex MEMBER m_sublocationIndex WRITE setSublocationIndex NOTIFY choiceChanged)
    Q_PROPERTY(int sectionIndex MEMBER m_sectionIndex NOTIFY choiceChanged)
public:
    void load(const QString& locationID);

    /// Also offers that sublocation's sections, with none chosen.
    void setSublocationIndex(int index);
    // Both do nothing for a sublocation that the location lacks. A section that is not found leaves the sublocation
    // as it was, with no sections to choose.
    void selectSublocation(const QString& sublocationID);
    void selectSection(const QString& sublocationID, const QString& sectionID);

    ReportPlace place() const;
    QStringList sublocationNames() const;
    QStringList sectionNames() const;

signals:
    void sublocationsChanged();
    void sectionsChanged();
    void choiceChanged();

private:
    /// Null stands for "None".
    using Places = QList<Ref<Type>>;

    Places sectionsOf(int sublocationIndex) const;
    void choose(int sublocationIndex, Places sections, int sectionIndex);

    QString m_locationID;
    Places m_sublocations{nullptr};
    Places m_sections{nullptr};
    int m_sublocationIndex = 0;
    int m_sectionIndex = 0;
};

} // namespace vz
