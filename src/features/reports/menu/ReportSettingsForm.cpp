/*
 * Copies one person's report settings between the store and the form's members. Loading must come
 * first, because saving uses the person ID that loading kept. Saving reads the stored record
 * afresh, notes what differs and then overwrites it.
 */
#include "features/reports/menu/ReportSettingsForm.h"

#include "model/Constants.h"
#include "model/reports/ReportSettings.h"
#include "store/BaseDAO.h"
#include "ui/theme/Texts.h"

namespace vz {

void ReportSettingsForm::loadSettings(const QString& personID)
{
    m_personID = personID;
    const auto settings = BaseDAO().loadReportSettings(personID);
    read(*settings);
    m_pastInspectionType = settings->pastInspectionType();
    m_picturesOffline = settings->makePicturesAvailableOffline();
    m_mostRecentFirst = settings->displayMostRecentFirst();
    m_includesPartial = settings->includePartialInspections();
    emit menuSettingChanged();
}

void ReportSettingsForm::saveSettings()
{
    const auto settings = BaseDAO().loadReportSettings(m_personID);
    // The comparison has to precede the setters below, which overwrite the values it reads. The |=
    // keeps an earlier change flagged through later saves, until
    // takePastInspectionSettingsChanged() resets it.
    m_pastInspectionSettingsChanged |= settings->pastInspectionType() != m_pastInspectionType
                                       || settings->makePicturesAvailableOffline() != m_picturesOffline;
    write(*settings);
    settings->setPastInspectionType(m_pastInspectionType);
    settings->setMakePicturesAvailableOffline(m_picturesOffline);
    settings->setDisplayMostRecentFirst(m_mostRecentFirst);
    settings->setIncludePartialInspections(m_includesPartial);
    BaseDAO().saveReportSettings(settings, m_personID);
}

QStringList ReportSettingsForm::partialPolicies() const
{
    return Texts::withUnbrokenSlashes(Constants::partialPolicies());
}

} // namespace vz
