#pragma once

#include "features/reports/settings/ScoreSettingsForm.h"

namespace vz {

/// The as-you-go report's settings, which are stored for each person.
class AsYouGoSettingsForm : public vz::ScoreSettingsForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The as-you-go report owns it")
    Q_PROPERTY(bool downloadPictures MEMBER m_downloadPictures NOTIFY downloadPicturesChanged)
public:
    AsYouGoSettingsForm();

    void loadAsYouGoSettings(const QString& personID);
    /// Queues the save, for the person whose settings were loaded.
    void saveAsYouGoSettings() const;
    /// Whether the user has changed anything since the last call, even if back again.
    bool takeSettingsChanged() { return std::exchange(m_settingsChanged, false); }

    QStringList partialPolicies() const override;
    bool downloadPictures() const { return m_downloadPictures; }

signals:
    void downloadPicturesChanged();

private:
    QString m_personID;
    bool m_downloadPictures = false;
    bool m_settingsChanged = false;
};

} // namespace vz
