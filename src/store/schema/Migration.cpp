/*
 * Brings an existing store up to the current table shape by running an ordered list of steps
 * inside the caller's write transaction. Each step pairs a condition on the schema with actions,
 * which run only if the condition holds, so a store of any age takes just the steps it needs.
 * Besides adding tables and columns, some steps carry old data over into the new shape. The number
 * of steps also yields the version number of the shape, so the list and its count must change
 * together.
 */
#include "store/schema/Migration.h"

#include "store/schema/MigrationStep.h"
#include "store/sql/Transactions.h"

namespace vz::schema {
namespace {

/// A line that holds nothing at all was rated "not applicable".
constexpr auto fillInMissingCustomRatingInfo = R"(
    UPDATE pastinspectiondetail SET customRatingID = '-1'
    WHERE customRatingName IS NULL AND notes IS NULL AND picturepath IS NULL)";

// Pictures of a legacy inspection hang either on a service line or on a tracking item, so both
// link tables are searched. UNION, unlike UNION ALL, drops repeats: a path used by two lines of
// one inspection gives one row.
constexpr auto populateInspectionPictureTable = R"(
    INSERT INTO inspectionpicture (inspectionid, picturepath)
    SELECT inspectionid, picturepath
    FROM jobtemplateserviceinspectiondetail JOIN inspectiondetail USING (inspectiondetailid)
    UNION
    SELECT inspectionid, picturepath
    FROM trackingiteminspectiondetail JOIN inspectiondetail USING (inspectiondetailid))";

/// Work-order questions used to be kept per thread entry, with a row for each ticked or typed answer. What survives
/// is one row per answered question, its answers on a line each.
constexpr auto convertMessageDetailCustomQuestionTemplates = R"(
    WITH answer AS (
        SELECT t.messageDetailID AS entryID, t.dynamicTemplateID AS templateID, t.name, t.heading,
               q.dynamicQuestionID AS questionID, q.prompt, a.orderID,
               CASE WHEN a.selectedPrompt <> '' AND a.answerText <> '' THEN a.selectedPrompt || ' - ' || a.answerText
                    WHEN a.selectedPrompt <> '' THEN a.selectedPrompt
                    ELSE a.answerText END AS line
        FROM messageDynamicTemplate t
        JOIN messageDynamicQuestion q
            ON q.messageDetailID = t.messageDetailID AND q.dynamicTemplateID = t.dynamicTemplateID
        JOIN messageDynamicAnswer a
            ON a.messageDetailID = q.messageDetailID AND a.dynamicQuestionID = q.dynamicQuestionID)
    INSERT INTO messageDetailDynamicInspectionAnswer
        (messageDetailID, dynamicTemplateID, templateName, templateHeading, prompt, answer, orderID)
    SELECT DISTINCT entryID, templateID, name, heading, prompt,
        group_concat(line, char(10)) OVER (PARTITION BY entryID, templateID, questionID ORDER BY orderID
                                           ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING),
        dense_rank() OVER (PARTITION BY entryID ORDER BY templateID, questionID) - 1 AS position
    FROM answer ORDER BY entryID, position)";

/// How many steps there are: it rises with each step added, and so does shapeVersion(). A step is therefore added
/// rather than changed, or a store that the earlier one migrated would be taken for current.
constexpr int stepCount = 42;

/// Sets the number apart from any that a store of other origins may hold in the same place.
constexpr int versionMark = 0x565A'0000;

/// Oldest first. A step sees what the steps before it have done.
std::vector<MigrationStep> steps()
{
    // These are created for a store without messages, and dropped and created again once old
    // answers are converted. messageDynamicAnswer is not among them because it is dropped for
    // good.
    const TableNames workOrderQuestionTables = {"messageDynamicTemplate", "messageDynamicTemplateType",
                                                "messageDynamicQuestion", "messageDynamicQuestionPossibleAnswer",
                                                "messageDynamicQuestionOptions"};

    // Order matters between steps that touch the same table. The rebuild of reportSettings selects
    // displayMostRecentFirst and includePartialInspections, so the steps that ensure those columns
    // come before it. Within a step it matters too: the old work-order answers are converted after
    // their target table exists and before their source tables are dropped. The lists given to
    // rebuild() supply a value for the new column, such as FALSE for makePicturesAvailableOffline.
    // SQLite cannot alter a primary key in place, which is why personMessage is rebuilt to get
    // fromAdvancedSearch into its key.
    return {
        ensureColumn("userinformation", "serviceproviderid", "INT"),
        ensureColumn("userinformation", "rolesCSV", "TEXT"),
        ensureColumn("servicelocationdownloadeduser", "downloadtime", "DATETIME"),
        {lacksTable("pastinspection"),
         {createTables({"pastinspection", "pastinspectiondetail", "pastInspectionDynamicInspectionTemplate",
                        "pastInspectionDynamicInspectionQuestion"})}},
        ensureColumn("pastinspection", "loaded", "BOOLEAN DEFAULT 0"),
        ensureTables({"averageInspectionScoresReport", "averageInspectionScoresReportScore",
                      "topTenDeficienciesReportScore", "reportSettings"}),
        ensureColumn("reportSettings", "displayMostRecentFirst", "BOOLEAN"),
        ensureColumn("reportSettings", "includePartialInspections", "BOOLEAN"),
        ensureTables({"AsYouGoReportSettings", "timeTrackingEntry", "sublocationhash", "sectionhash"}),
        ensureColumn("pastinspectiondetail", "customRatingID", "TEXT", {run(fillInMissingCustomRatingInfo)}),
        {lacksTable("personMessage"),
         {createTables({"personMessage", "message", "messageDetail", "predefinedText", "attachedFile"}),
          createTables(workOrderQuestionTables),
          createTables({"customMessageStatusType", "customMessageStatusTypeOrigin", "inboxSettings", "priority",
                        "messageDetailDynamicInspectionAnswer"})}},
        ensureColumn("message", "sentToSP", "BOOLEAN DEFAULT 1"),
        ensureColumn("userinformation", "clientid", "INT"),
        ensureColumn("inspection", "UID", "TEXT"),
        ensureTables({"slinspectiontemplatetype", "inspectiontemplatetype", "ittjobtemplate",
                      "ittdynamicinspectiontemplate", "ittssatemplate"}),
        ensureColumn("inspection", "inspectionTemplateTypeID", "INT"),
        ensureColumn("sljobtemplate", "fromITT", "BOOLEAN NOT NULL DEFAULT 0"),
        ensureColumn("slDynamicTemplate", "fromITT", "BOOLEAN NOT NULL DEFAULT 0"),
        ensureColumn("ssaTemplateAssignment", "fromITT", "BOOLEAN NOT NULL DEFAULT 0"),
        {lacksColumn("reportSettings", "makePicturesAvailableOffline"),
         {rebuild("reportSettings", "userID, inspectionType, months, FALSE, pastInspectionType, AISPartialType, "
                                    "displayMostRecentFirst, includePartialInspections")}},
        {lacksTable("inspectionpicture"), {createTables({"inspectionpicture"}), run(populateInspectionPictureTable)}},
        ensureColumn("inspection", "legacy", "BOOLEAN DEFAULT 1"),
        ensureColumn("servicelocationdownloadeduser", "favorite", "BOOLEAN NOT NULL DEFAULT 0",
                     {requestFullDownload()}),
        ensureColumn("averageInspectionScoresReport", "format", "TEXT NOT NULL DEFAULT '1'"),
        ensureColumn("averageInspectionScoresReportScore", "format", "TEXT NOT NULL DEFAULT '1'"),
        ensureColumn("pastinspection", "scoreFormat", "TEXT NOT NULL DEFAULT '1'"),
        ensureColumn("servicelocation", "inspectionscoredisplaytypeid", "TEXT NOT NULL DEFAULT '1'"),
        ensureColumn("servicelocation", "inspectionscoredisplaydecimalplaces", "INT NOT NULL DEFAULT 2"),
        {lacksColumn("messageDetail", "lastViewed"), {rebuild("messageDetail", "*, CURRENT_TIMESTAMP")}},
        ensureColumn("message", "dueDate", "DATETIME"),
        ensureColumn("message", "serviceLocationTimezoneOffset", "INT"),
        ensureColumn("personMessage", "fromAdvancedSearch", "BOOLEAN NOT NULL DEFAULT 0"),
        {lacksKeyColumn("personMessage", "fromAdvancedSearch"),
         {rebuild("personMessage", "messageID, personID, FALSE, orderID")}},
        ensureColumn("message", "fromAdvancedSearch", "BOOLEAN DEFAULT 0"),
        ensureTables({"messageSublocation"}),
        {hasColumn("messageDynamicTemplate", "messageDetailID"),
         {createTables({"messageDetailDynamicInspectionAnswer"}), run(convertMessageDetailCustomQuestionTemplates),
          dropTables(workOrderQuestionTables), dropTables({"messageDynamicAnswer"}),
          createTables(workOrderQuestionTables)}},
        ensureTables({"deletedSnapshot"}),
        // A stored report names the place that it was asked for.
        ensureColumn("averageInspectionScoresReport", "sublocationName", "TEXT"),
        ensureColumn("averageInspectionScoresReport", "sectionName", "TEXT"),
        ensureColumn("topTenDeficienciesReportScore", "sublocationName", "TEXT"),
        ensureColumn("topTenDeficienciesReportScore", "sectionName", "TEXT"),
        // A stored work order keeps the date of its newest entry, which an inbox sorted by it shows.
        ensureColumn("message", "latestDetailDate", "DATETIME"),
    };
}

} // namespace

// Running this on a store that is already current changes nothing as long as no condition holds.
// The function neither reads nor records shapeVersion() itself.
void migrate(WriteTransaction& transaction)
{
    // Conditions are queried through the same transaction that the actions write to, so they see
    // changes that are not committed yet.
    const Query query = [&](const QString& sql, const Parameters& parameters) {
        return transaction.execute(sql, parameters);
    };
    const std::vector<MigrationStep> all = steps();
    // Q_ASSERT_X does nothing in builds with QT_NO_DEBUG, so stepCount has to be raised by hand
    // with each new step, and a debug build run to confirm it.
    Q_ASSERT_X(all.size() == stepCount, "migrate",
               "every store that is migrated is stamped with the count of the steps");
    for (const MigrationStep& step : all) {
        // The condition is tested just before its own step, not for all steps up front. A table
        // that an earlier step has created with all its present columns thus makes the later steps
        // for those columns drop out.
        if (!step.when(query))
            continue;
        for (const Action& action : step.actions)
            action(transaction);
    }
}

int shapeVersion()
{
    // The mark fills the upper 16 bits and the count the lower ones: 42 steps give 0x565A002A, and
    // a 43rd would give 0x565A002B. Any change in the count therefore makes a store stamped
    // earlier differ from the current shape.
    return versionMark + stepCount;
}

} // namespace vz::schema
