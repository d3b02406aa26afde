/*
 * Rebuilds past inspections from their rows: the main row joined with the inspector's name, then
 * the lines, then the custom forms with their questions. Loading a location's list and loading a
 * single inspection share one SELECT and one row conversion, but the list attaches lines and forms
 * on request and the single load does so regardless. Both hold a read transaction, because one
 * result takes several queries.
 */
#include "model/reports/PastInspection.h"
#include "store/InspectionDAO.h"
#include "store/sql/Transactions.h"

namespace vz {
namespace {

// The LEFT JOIN keeps inspections whose inspector has no person row. The text must end in a space,
// because the callers append their WHERE clause directly.
const QString selectPastInspections = uR"(
    SELECT pastinspection.*, pastInspectionID AS id, internalNotes AS hiddenNotes, planofactionNotes AS planOfAction,
           firstname, lastname
    FROM pastinspection LEFT JOIN person ON personid = inspectedByID )"_s;

double storedScore(const Row& row, const char* column)
{
    // SQLite stores NaN as NULL, and its own conversion of NULL to a double gives 0, so 0 is
    // turned back into NaN here. 87.5 comes back unchanged, but a score of exactly 0 also becomes
    // NaN.
    const double score = row.real(column);
    return score == 0 ? qQNaN() : score;
}

/// With an empty list of lines, and the scores that were stored.
Ref<PastInspection> pastInspectionOf(const Row& row)
{
    auto inspection = row.record<PastInspection>();
    inspection->setType(make<Type>(row.text("typeid")));
    // The inspector is set even if no person row was found, so its presence does not show that the
    // name is known.
    inspection->setInspectedBy(
        make<PersonBase>(row.text("inspectedByID"), make<Name>(row.text("firstname"), row.text("lastname"))));
    inspection->setSignoffName(make<Name>(row.text("signoffFirstName"), row.text("signoffLastName")));
    inspection->setConfirmedBy(make<Name>(row.text("confirmedFirstName"), row.text("confirmedLastName")));
    inspection->setDetails({});
    inspection->setServiceScore(storedScore(row, "serviceScore"));
    inspection->setTrackingItemScore(storedScore(row, "trackingItemScore"));
    return inspection;
}

} // namespace

RefList<PastInspection> InspectionDAO::loadPastInspectionsByServiceLocationID(const QString& slID, bool withDetails,
                                                                              bool withCustomQuestions) const
{
    const ReadTransaction transaction;
    RefList<PastInspection> inspections;
    // The newest come first. Each inspection adds one read for its lines, one for its forms and
    // one per form: 10 inspections with 2 forms each take 1 + 10 + 10 + 20 = 41 reads.
    for (const Row& row :
         read(selectPastInspections + "WHERE serviceLocationID = ? ORDER BY completedDate DESC"_L1, {slID})) {
        const auto inspection = pastInspectionOf(row);
        // Without this step the list of lines stays empty, which looks the same as an inspection
        // that has none.
        if (withDetails)
            inspection->setDetails(loadPastInspectionDetails(inspection->id()));
        if (withCustomQuestions)
            inspection->setCustomQuestions(loadPastInspectionDynamicInspectionTemplates(inspection->id()));
        inspections.append(inspection);
    }
    return inspections;
}

Ref<PastInspection> InspectionDAO::loadPastInspection(const QString& pastInspectionID) const
{
    const ReadTransaction transaction;
    const Row row = read(selectPastInspections + "WHERE pastInspectionID = ?"_L1, {pastInspectionID}).first();
    if (!row)
        return nullptr;
    auto inspection = pastInspectionOf(row);
    inspection->setDetails(loadPastInspectionDetails(pastInspectionID));
    inspection->setCustomQuestions(loadPastInspectionDynamicInspectionTemplates(pastInspectionID));
    return inspection;
}

RefList<PastInspectionDetail> InspectionDAO::loadPastInspectionDetails(const QString& pastInspectionID) const
{
    // savePastInspectionDetails numbers the lines by position in orderID, so this brings back the
    // order in which they were saved.
    return read(uR"(SELECT *, pastInspectionID AS inspectionID FROM pastinspectiondetail
                    WHERE pastInspectionID = ? ORDER BY orderID)"_s,
                {pastInspectionID})
        .records<PastInspectionDetail>();
}

RefList<DynamicInspectionTemplate>
InspectionDAO::loadPastInspectionDynamicInspectionTemplates(const QString& pastInspectionID) const
{
    const SQLResult rows = read(uR"(
        SELECT dynamicInspectionID AS id, name, heading AS headingText, defaultorderid, isinternal
        FROM pastInspectionDynamicInspectionTemplate WHERE pastInspectionID = ? ORDER BY defaultorderid)"_s,
                                {pastInspectionID});
    auto templates = rows.records<DynamicInspectionTemplate>();
    // The questions need both ids, since the same form can belong to several inspections with
    // different answers.
    for (const auto& form : templates)
        form->setQuestions(loadPastInspectionDynamicInspectionQuestions(form->id(), pastInspectionID));
    return templates;
}

RefList<DynamicQuestion>
InspectionDAO::loadPastInspectionDynamicInspectionQuestions(const QString& templateID,
                                                            const QString& pastInspectionID) const
{
    // DISTINCT folds rows that agree in all the selected columns; two rows with the same question
    // id but different answers both remain.
    return read(uR"(SELECT DISTINCT dynamicQuestionID AS id, questionTypeID AS type, prompt, answer, required, orderid
                    FROM pastInspectionDynamicInspectionQuestion
                    WHERE dynamicInspectionID = ? AND pastInspectionID = ? ORDER BY orderid)"_s,
                {templateID, pastInspectionID})
        .records<DynamicQuestion>();
}

} // namespace vz
