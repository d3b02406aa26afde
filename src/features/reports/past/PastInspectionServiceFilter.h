#pragma once

#include "model/reports/PastInspectionDetail.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vz {

/// The choices that narrow the lines of a past inspection. The first entry of each list restricts nothing.
class PastInspectionServiceFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The list of lines owns it")
    Q_PROPERTY(QStringList sublocations MEMBER m_sublocations NOTIFY detailsChanged)
    Q_PROPERTY(QStringList sections MEMBER m_sections NOTIFY sectionsChanged)
    Q_PROPERTY(QStringList areas MEMBER m_areas NOTIFY detailsChanged)
    Q_PROPERTY(QStringList frequencies MEMBER m_frequencies NOTIFY detailsChanged)
    Q_PROPERTY(QStringList functions MEMBER m_functions NOTIFY detailsChanged)
    Q_PROPERTY(int sublocationIndex MEMBER m_sublocationIndex WRITE setSublocationIndex NOTIFY choiceChanged)
    Q_PROPERTY(int sectionIndex MEMBER m_sectionIndex NOTIFY choiceChanged)
    Q_PROPERTY(int areaIndex MEMBER m_areaIndex NOTIFY choiceChanged)
    Q_PROPERTY(int frequencyIndex MEMBER m_frequencyIndex NOTIFY choiceChanged)
    Q_PROPERTY(int functionIndex MEMBER m_functionIndex NOTIFY choiceChanged)
    Q_PROPERTY(bool isDeficient MEMBER m_isDeficient NOTIFY choiceChanged)
    Q_PROPERTY(bool hasNote MEMBER m_hasNote NOTIFY choiceChanged)
    Q_PROPERTY(bool hasPicture MEMBER m_hasPicture NOTIFY choiceChanged)
public:
    /// The choices as they stood at one moment. What is null or false restricts nothing.
    struct Criteria {
        QString selectedSublocation;
        QString selectedSection;
        QString selectedArea;
        QString selectedFrequency;
        QString selectedFunction;
        bool isDeficient = false;
        bool hasNote = false;
        bool hasPicture = false;

        bool operator()(const Ref<PastInspectionDetail>& line) const;
        bool operator==(const Criteria&) const = default;
    };

    /// Keeps the lines of `details` that meet `criteria`, and with each tracking item kept the line of its own service,
    /// which comes before it: otherwise an item whose service the criteria hide would stand under another service.
    static std::function<bool(const Ref<PastInspectionDetail>&)> keeping(const Criteria& criteria,
                                                                         const RefList<PastInspectionDetail>& details);

    /// Offers the values of all these lines, whether a filter hides them or not, and clears the choices.
    void setDetails(const RefList<PastInspectionDetail>& details);
    Q_INVOKABLE void clearFilter();
    /// Also offers that sublocation's sections, with none chosen.
    void setSublocationIndex(int index);

    Criteria criteria() const;

signals:
    void detailsChanged();
    void sectionsChanged();
    void choiceChanged();

private:
    RefList<PastInspectionDetail> m_details;
    QStringList m_sublocations;
    QStringList m_sections;
    QStringList m_areas;
    QStringList m_frequencies;
    QStringList m_functions;
    int m_sublocationIndex = 0;
    int m_sectionIndex = 0;
    int m_areaIndex = 0;
    int m_frequencyIndex = 0;
    int m_functionIndex = 0;
    bool m_isDeficient = false;
    bool m_hasNote = false;
    bool m_hasPicture = false;
};

} // namespace vz
