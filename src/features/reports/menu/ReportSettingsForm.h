#pragma once

#include "features/reports/settings/ScoreSettingsForm.h"

namespace vz {

/// The report menu's settings, which are stored for each person.
class ReportSettingsForm : public vz::ScoreSettingsForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report menu owns it")
    Q_PROPERTY(int pastInspectionType MEMBER m_pastInspectionType NOTIFY menuSettingChanged)
    Q_PROPERTY(bool makePicturesAvailableOffline MEMBER m_picturesOffline NOTIFY menuSettingChanged)
    Q_PROPERTY(bool displayMostRecentFirst MEMBER m_mostRecentFirst NOTIFY menuSettingChanged)
    Q_PROPERTY(bool includePartialInspections MEMBER m_includesPartial NOTIFY menuSettingChanged)
public:
    void loadSettings(const QString& personID);
    /// Queues the save, for the person whose settings were loaded.
    void saveSettings();
    /// Whether a save since the last call has changed a setting of the past inspections.
    bool takePastInspectionSettingsChanged() { return std::exchange(m_pastInspectionSettingsChanged, false); }

    QStringList partialPolicies() const override;
    bool displayMostRecentFirst() const { return m_mostRecentFirst; }
    bool includePartialInspections() const { return m_includesPartial; }

signals:
    void menuSettingChanged();

private:
    QString m_personID;
    int m_pastInspectionType = 0;
    bool m_picturesOffline = false;
    bool m_mostRecentFirst = false;
    bool m_includesPartial = false;
    bool m_pastInspectionSettingsChanged = false;
};

} // namespace vz
