/*
 * Moves one person's report settings between the store and the form, and marks when the user
 * changes one. Loading must come before saving, since it sets the person for whom the save is
 * made.
 */
#include "features/reports/asyougo/AsYouGoSettingsForm.h"

#include "model/Constants.h"
#include "model/reports/ReportSettings.h"
#include "store/BaseDAO.h"
#include "ui/theme/Texts.h"

namespace vz {

AsYouGoSettingsForm::AsYouGoSettingsForm()
{
    const auto markChanged = [this] { m_settingsChanged = true; };
    connect(this, &ScoreSettingsForm::changed, this, markChanged);
    connect(this, &AsYouGoSettingsForm::downloadPicturesChanged, this, markChanged);
}

void AsYouGoSettingsForm::loadAsYouGoSettings(const QString& personID)
{
    m_personID = personID;
    const auto settings = BaseDAO().loadAsYouGoReportSettings(personID);
    read(*settings);
    m_downloadPictures = settings->downloadPictures();
    emit downloadPicturesChanged();
    // Comes last, since the signal above sets the mark just as a change by the user does.
    m_settingsChanged = false;
}

// Does not clear the changed mark; that is left to takeSettingsChanged().
void AsYouGoSettingsForm::saveAsYouGoSettings() const
{
    const auto settings = make<AsYouGoReportSettings>();
    write(*settings);
    settings->setDownloadPictures(m_downloadPictures);
    BaseDAO().saveAsYouGoReportSettings(settings, m_personID);
}

QStringList AsYouGoSettingsForm::partialPolicies() const
{
    return Texts::withUnbrokenSlashes(Constants::partialPoliciesForServices());
}

} // namespace vz
