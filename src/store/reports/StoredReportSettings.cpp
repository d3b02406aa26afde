/*
 * Keeps two independent sets of report settings for each user, one table for each set. Saving
 * ignores a null object and leaves the stored row as it is; loading fills a newly made object from
 * the user's row.
 */
#include "model/reports/ReportSettings.h"
#include "store/BaseDAO.h"

namespace vz {

void BaseDAO::saveReportSettings(const Ref<ReportSettings>& settings, const QString& userID) const
{
    if (!settings)
        return;
    // REPLACE removes the old row and inserts a new one. A column missing from this list would
    // fall back to its default instead of keeping its stored value, so a new setting has to be
    // added here too.
    write(uR"(INSERT OR REPLACE INTO reportSettings
                  (userID, makePicturesAvailableOffline, pastInspectionType, inspectionType, AISPartialType, months,
                   displayMostRecentFirst, includePartialInspections)
              VALUES (?, ?, ?, ?, ?, ?, ?, ?))"_s,
          {userID, settings->makePicturesAvailableOffline(), settings->pastInspectionType(), settings->inspectionType(),
           settings->AISPartialType(), settings->months(), settings->displayMostRecentFirst(),
           settings->includePartialInspections()});
}

Ref<ReportSettings> BaseDAO::loadReportSettings(const QString& userID) const
{
    // The object is made before the query, so the caller gets settings even for a user with no
    // row.
    auto settings = make<ReportSettings>();
    read(u"SELECT * FROM reportSettings WHERE userID = ?"_s, {userID}).first().fill(*settings);
    return settings;
}

void BaseDAO::saveAsYouGoReportSettings(const Ref<AsYouGoReportSettings>& settings, const QString& userID) const
{
    if (!settings)
        return;
    write(uR"(INSERT OR REPLACE INTO AsYouGoReportSettings
                  (userID, months, downloadPictures, inspectionType, aisPartialType)
              VALUES (?, ?, ?, ?, ?))"_s,
          {userID, settings->months(), settings->downloadPictures(), settings->inspectionType(),
           settings->AISPartialType()});
}

Ref<AsYouGoReportSettings> BaseDAO::loadAsYouGoReportSettings(const QString& userID) const
{
    auto settings = make<AsYouGoReportSettings>();
    read(u"SELECT * FROM AsYouGoReportSettings WHERE userID = ?"_s, {userID}).first().fill(*settings);
    return settings;
}

} // namespace vz
