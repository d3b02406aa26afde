/*
 * Deletes the rows that nothing refers to any more, and then the snapshots and picture files left
 * without an owner. A table of rules says which rows keep which; each rule becomes one DELETE
 * statement, and all of them go into one batch in the order of the table. Only when that batch has
 * succeeded do the files follow, since the rows that remain decide which pictures are still in
 * use. Inspections that are in progress, saved or queued are worked out afresh within each
 * statement that needs them, and their rows are spared.
 */
#include "platform/Literals.h"
#include "store/BaseDAO.h"
#include "store/InspectionDAO.h"
#include "store/pictures/PictureUtils.h"
#include "store/sql/Database.h"

#include <optional>

namespace vz {
namespace {

/// Deletes the rows of `table` whose `key` occurs in none of the keepers.
struct Rule {
    // A place where the key may still occur. One occurrence in one keeper is enough for a row to
    // stay.
    struct Keeper {
        const char* table;
        const char* column = nullptr; ///< When it differs from the key.
    };

    /// A download leaves out the "Inspection" kinds. The "UnlessLive" ones spare the rows of live inspections.
    enum class Kind { Other, OtherUnlessLive, Inspection, InspectionUnlessLive };

    // Tells which rules a caller can leave out. The "Other" kinds run regardless, even where their
    // table holds rows of inspections, because those rules depend on templates and services.
    bool isAboutInspections() const { return kind == Kind::Inspection || kind == Kind::InspectionUnlessLive; }
    // Rules of these kinds need a table with an `inspectionid` column, since the statement gets a
    // further condition on it.
    bool sparesLiveRows() const { return kind == Kind::OtherUnlessLive || kind == Kind::InspectionUnlessLive; }

    const char* table;
    const char* key;
    std::vector<Keeper> keepers;
    Kind kind = Kind::Other;
};

using Kind = Rule::Kind;

/// The inspections that are in progress, saved or queued. Rules may name them as a keeper.
const QString liveInspections = uR"(
    WITH liveInspection AS (
        SELECT inspectionid, servicelocationid FROM inspection
        WHERE UID IN (SELECT value FROM json_each(?))
           OR inspectionid IN (SELECT inspectionid FROM servicelocationUnfinishedInspections
                               UNION SELECT inspectionid FROM servicelocationFinishedInspections
                               UNION SELECT inspectionid FROM servicelocationUnconfirmedInspections))
)"_s;

/// The order matters: each rule sees what those before it have deleted.
const std::vector<Rule>& rules()
{
    // Parents come before what hangs on them. Say no user has downloaded a location and no live
    // inspection is at it: its row goes first, then its row in servicelocationcontact, then a
    // person whom only that contact kept, then the person's row in personaddress, and last an
    // address that only this row named. With address placed before personaddress, that address
    // would stay until the next run. A table may stand here more than once: each of its rules then
    // deletes on its own, so a row must pass them all to stay.
    static const std::vector<Rule> all{
        {"servicelocation", "servicelocationid", {{"servicelocationdownloadeduser"}, {"liveInspection"}}},
        {"servicelocationcontact", "servicelocationid", {{"servicelocation"}}},
        {"servicelocationaddress", "servicelocationid", {{"servicelocation"}}},
        {"servicelocationphone", "servicelocationid", {{"servicelocation"}}},
        {"servicelocationemail", "servicelocationid", {{"servicelocation"}}},
        {"servicelocationUnfinishedInspections",
         "servicelocationid",
         {{"servicelocation"}},
         Kind::InspectionUnlessLive},
        {"servicelocationFinishedInspections", "servicelocationid", {{"servicelocation"}}, Kind::InspectionUnlessLive},
        {"servicelocationUnconfirmedInspections",
         "servicelocationid",
         {{"servicelocation"}},
         Kind::InspectionUnlessLive},
        {"slDynamicTemplate", "servicelocationid", {{"servicelocation"}}},
        {"servicelocationSublocationTemplate", "servicelocationid", {{"servicelocation"}}},
        {"ssaTemplateAssignment", "servicelocationid", {{"servicelocation"}}},
        {"slinspectiontemplatetype", "servicelocationid", {{"servicelocation"}}},
        {"inspectiontemplatetype", "inspectiontemplatetypeid", {{"slinspectiontemplatetype"}}},
        {"ittjobtemplate", "inspectiontemplatetypeid", {{"inspectiontemplatetype"}}},
        {"ittdynamicinspectiontemplate", "inspectiontemplatetypeid", {{"inspectiontemplatetype"}}},
        {"client", "clientid", {{"servicelocation"}, {"message"}}},
        {"clientaddress", "clientid", {{"client"}}},
        {"clientphone", "clientid", {{"client"}}},
        {"clientemail", "clientid", {{"client"}}},
        {"person",
         "personid",
         {{"servicelocationcontact"},
          {"userinformation"},
          {"pastinspection", "inspectedByID"},
          {"timeTrackingEntry", "badgeID"},
          {"timeTrackingEntry", "scannerID"}}},
        {"personaddress", "personid", {{"person"}}},
        {"personphone", "personid", {{"person"}}},
        {"personemail", "personid", {{"person"}}},
        {"address", "addressid", {{"servicelocationaddress"}, {"clientaddress"}, {"personaddress"}}},
        {"phone", "phoneid", {{"servicelocationphone"}, {"clientphone"}, {"personphone"}}},
        {"email", "emailid", {{"servicelocationemail"}, {"clientemail"}, {"personemail"}}},
        {"inspection", "servicelocationid", {{"servicelocation"}}, Kind::InspectionUnlessLive},
        {"inspection", "inspectionID", {{"liveInspection"}}, Kind::Inspection},
        {"inspectionjobtemplate", "inspectionID", {{"inspection"}}, Kind::Inspection},
        {"inspectionssatemplate", "inspectionID", {{"inspection"}}, Kind::Inspection},
        {"inspectionservice", "inspectionID", {{"inspection"}}, Kind::Inspection},
        {"jobtemplateserviceinspectiondetail", "inspectionID", {{"inspection"}}, Kind::Inspection},
        {"trackingiteminspectiondetail", "inspectionID", {{"inspection"}}, Kind::Inspection},
        {"inspectiondetail",
         "inspectiondetailid",
         {{"jobtemplateserviceinspectiondetail"}, {"trackingiteminspectiondetail"}},
         Kind::Inspection},
        {"inspectionDynamicInspection", "inspectionID", {{"inspection"}}, Kind::Inspection},
        {"dynamicInspectionQuestionAnswer", "inspectionID", {{"inspection"}}, Kind::Inspection},
        {"servicelocationUnfinishedInspections", "inspectionID", {{"inspection"}}, Kind::Inspection},
        {"servicelocationFinishedInspections", "inspectionID", {{"inspection"}}, Kind::Inspection},
        {"servicelocationUnconfirmedInspections", "inspectionID", {{"inspection"}}, Kind::Inspection},
        {"inspectionpicture", "inspectionID", {{"inspection"}}, Kind::Inspection},
        {"sljobtemplate", "servicelocationid", {{"servicelocation"}}},
        {"jobTemplate", "jobtemplateid", {{"sljobtemplate"}, {"ittjobtemplate"}}},
        {"service", "jobtemplateid", {{"jobTemplate"}}},
        {"inspectionservice", "jobtemplateserviceid", {{"service"}}, Kind::OtherUnlessLive},
        {"jobtemplateservicetrackingitem", "jobtemplateserviceid", {{"service"}}},
        {"trackingitem", "trackingitemid", {{"jobtemplateservicetrackingitem"}}},
        {"inspectionjobtemplate", "jobtemplateid", {{"jobTemplate"}}, Kind::OtherUnlessLive},
        {"ssaJobTemplate", "jobtemplateid", {{"jobTemplate"}}},
        {"customRatingTemplate", "customRatingTemplateID", {{"service"}}},
        {"customRating", "customRatingTemplateID", {{"customRatingTemplate"}}},
        {"dynamicInspectionTemplate",
         "dynamicinspectionid",
         {{"slDynamicTemplate"}, {"ittdynamicinspectiontemplate", "dynamicinspectiontemplateid"}}},
        {"dynamicinspectiontemplatetype", "dynamicinspectionid", {{"dynamicInspectionTemplate"}}},
        {"dynamicInspectionQuestion", "dynamicinspectionid", {{"dynamicInspectionTemplate"}}},
        {"dynamicInspectionQuestionPossibleAnswer", "dynamicquestionid", {{"dynamicInspectionQuestion"}}},
        {"dynamicInspectionQuestionOptions", "dynamicquestionid", {{"dynamicInspectionQuestion"}}},
        {"inspectionDynamicInspection", "dynamicinspectionid", {{"dynamicInspectionTemplate"}}, Kind::OtherUnlessLive},
        {"dynamicInspectionQuestionAnswer",
         "dynamicinspectionid",
         {{"dynamicInspectionTemplate"}},
         Kind::OtherUnlessLive},
        {"sublocationTemplate", "templateId", {{"servicelocationSublocationTemplate"}}},
        {"subLocation", "subLocationTemplateId", {{"sublocationTemplate", "templateId"}}},
        {"section", "subLocationID", {{"subLocation"}}},
        {"ssaTemplate", "ssaTemplateId", {{"ssaTemplateAssignment"}}},
        {"ssaTemplateDetail", "ssaTemplateId", {{"ssaTemplateAssignment"}}},
        {"ssaJobTemplate", "ssaTemplateId", {{"ssaTemplateAssignment"}}},
        {"message", "messageID", {{"personMessage"}}},
        {"messageDetail", "messageID", {{"personMessage"}}},
        {"messageSublocation", "messageID", {{"personMessage"}}},
        {"predefinedText", "messageDetailID", {{"messageDetail"}}},
        {"attachedFile", "messageDetailID", {{"messageDetail"}}},
        {"priority", "priorityID", {{"message", "spPriorityID"}, {"message", "clientPriorityID"}}},
        {"messageDynamicTemplate", "messageID", {{"message"}}},
        {"messageDynamicTemplateType", "messageID", {{"message"}}},
        {"messageDynamicQuestion", "messageID", {{"message"}}},
        {"messageDynamicQuestionPossibleAnswer", "messageID", {{"message"}}},
        {"messageDynamicQuestionOptions", "messageID", {{"message"}}},
        {"messageDetailDynamicInspectionAnswer", "messageDetailID", {{"messageDetail"}}},
        {"inboxSettings", "personID", {{"person"}}},
    };
    return all;
}

QueuedStatement statementOf(const Rule& rule)
{
    QStringList selections;
    // A keeper without a column of its own is searched by the rule's key. For person this gives
    // "SELECT personid FROM servicelocationcontact", but "SELECT inspectedByID FROM
    // pastinspection".
    for (const auto& [table, column] : rule.keepers)
        selections.append(QString::asprintf("SELECT %s FROM %s", column ? column : rule.key, table));
    // The clientaddress rule becomes "DELETE FROM clientaddress WHERE clientid NOT IN (SELECT
    // clientid FROM client)". When the keepers select nothing, the condition holds for each row of
    // the table; when a NULL is among the selected values, it holds for none. Names of tables and
    // columns cannot be bound as parameters, so they are put into the text and must come from the
    // literals in rules().
    QString sql = u"DELETE FROM %1 WHERE %2 NOT IN (%3)"_s.arg(
        QLatin1StringView(rule.table), QLatin1StringView(rule.key), selections.join(" UNION "_L1));
    // Without this, a live inspection would lose its rows as soon as the template, service or
    // location they refer to is gone.
    if (rule.sparesLiveRows())
        sql += " AND inspectionid NOT IN (SELECT inspectionid FROM liveInspection)"_L1;

    // The name gets into the text through a keeper or through the condition above. A statement
    // without it must not get the parameter either, as it has no placeholder to bind it to.
    if (!sql.contains("liveInspection"_L1))
        return QueuedStatement(sql);
    // The spared inspections are bound as a JSON array of UIDs, as they stand when the statement
    // is built and not when it runs.
    return QueuedStatement(liveInspections + sql, {Database::current().sparedInspections()});
}

/// The names of the picture files that rows refer to or that are spared; nothing when the rows cannot be read.
std::optional<QSet<QString>> getAllUsedImages()
{
    // Each column that holds the path of a picture has to be in this query, or its files count as
    // unused.
    const SQLResult paths = Database::current().read(uR"(
        SELECT picturepath FROM inspectiondetail
        UNION SELECT picturepath FROM inspectionpicture
        UNION SELECT picturepath FROM pastinspectiondetail
        UNION SELECT clientsignature FROM inspection
        UNION SELECT verivezevsignature FROM inspection
        UNION SELECT clientSignaturePath FROM pastinspection
        UNION SELECT verivezevSignaturePath FROM pastinspection)"_s);
    // An empty set would mean that no picture is in use, and all of them would be deleted. A
    // failed read must therefore differ from one that finds no paths.
    if (paths.failed())
        return std::nullopt;
    // Files are compared by name alone, so the folder in a stored path does not matter.
    QSet<QString> names;
    for (const QString& path : paths.texts() + Database::current().sparedPictures())
        names.insert(PictureUtils::fileNameOf(path));
    return names;
}

} // namespace

void BaseDAO::cleanUpDB(Callback<> callback) const
{
    Batch batch;
    getDBCleanupQueries(batch);
    // No failure handler is passed, so after a failed batch neither snapshots nor pictures are
    // touched and `callback` is not called. The handler captures only `callback` and makes a new
    // BaseDAO, because this one may be gone by then.
    write(std::move(batch), Callback<>::detached([callback] {
              InspectionDAO::removeSnapshotsOfDeletes();
              BaseDAO().deleteUnusedPictures(callback);
          }));
}

void BaseDAO::getDBCleanupQueries(Batch& batch, bool withInspections) const
{
    // Only adds to the batch, keeping the order of the rules; the caller writes it, and may have
    // put statements of its own before these.
    for (const Rule& rule : rules()) {
        if (withInspections || !rule.isAboutInspections())
            batch.add(statementOf(rule));
    }
}

void BaseDAO::deleteUnusedPictures(Callback<> callback) const
{
    // Reads see only what is committed, so a picture named by a row still in the queue would look
    // unused if this did not wait.
    sqlRunner().whenIdle(Callback<>::detached([callback] {
        // When the rows cannot be read, no file is deleted, but the callback still runs.
        if (const auto usedNames = getAllUsedImages())
            PictureUtils::deleteUnusedPictures(*usedNames);
        callback();
    }));
}

} // namespace vz
