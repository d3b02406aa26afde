/*
 * Stores inspection templates with their questions, answer choices and options, and reads them
 * back for a service location. A save queues deletes and inserts in one Batch: the statements are
 * added in the order they must run, then filled with rows in one pass over the templates. A read
 * fetches the templates first and hands them to loadQuestions, which runs three queries and passes
 * the results to fillQuestions. Choices and options carry just a question id, so the question
 * table is their only link to a template.
 */
#include "store/InspectionDAO.h"

#include "model/questions/DynamicInspectionTemplate.h"
#include "model/questions/DynamicQuestion.h"
#include "store/QuestionRows.h"
#include "store/sql/IdList.h"

namespace vz {
namespace {

/// Runs before and after the questions are replaced: one that has moved here from another template has some too.
void deleteChoicesAndOptions(Batch& batch, const List<QString>& templateIDs)
{
    // The template is found through the question rows, so nothing matches for a question whose row
    // is already gone. That is why the first call has to come before the questions are deleted.
    const auto sql = uR"(DELETE FROM %1 WHERE dynamicquestionid IN (
                             SELECT dynamicquestionid FROM dynamicInspectionQuestion
                             WHERE dynamicinspectionid IN (SELECT value FROM json_each(?))))"_s;
    // Table names cannot be bound as SQL parameters, so they are put into the text, while the ids
    // stay bound as one value that json_each unpacks.
    for (const auto table : {"dynamicInspectionQuestionPossibleAnswer"_L1, "dynamicInspectionQuestionOptions"_L1})
        batch.add(sql.arg(table), {templateIDs});
}

} // namespace

// Replaces the given templates as a whole: a question, choice or option that is missing from the
// new data is gone afterwards. An empty list of questions therefore clears the template's
// questions but keeps its header row.
void InspectionDAO::saveDynamicInspectionTemplates(Batch& batch,
                                                   const RefList<DynamicInspectionTemplate>& templates) const
{
    const List<QString> templateIDs = idsOf(templates);
    deleteChoicesAndOptions(batch, templateIDs);
    batch.add(u"DELETE FROM dynamicInspectionQuestion WHERE dynamicinspectionid IN (SELECT value FROM json_each(?))"_s,
              {templateIDs});
    auto& templateRows = batch.addRepeated(
        uR"(INSERT OR REPLACE INTO dynamicInspectionTemplate (dynamicinspectionid, name, heading, defaultorderid,
                                                              isinternal, downloadtime)
            VALUES (?, ?, ?, ?, ?, date('now')))"_s);
    auto& questionRows = batch.addRepeated(
        uR"(INSERT OR REPLACE INTO dynamicInspectionQuestion (dynamicquestionid, dynamicinspectionid, questiontypeid,
                                                              prompt, required, orderid)
            VALUES (?, ?, ?, ?, ?, ?))"_s);
    // The place of this call counts. If question 5 moves from template A to B and just B is saved,
    // the first delete misses the choices of 5, because its row still names A; once the new row is
    // in, this one finds them under B. Queued after the choice inserts, it would delete the new
    // choices as well.
    deleteChoicesAndOptions(batch, templateIDs);
    auto& choiceRows = batch.addRepeated(
        uR"(INSERT OR REPLACE INTO dynamicInspectionQuestionPossibleAnswer (dynamicanswerid, dynamicquestionid, prompt,
                                                                            orderid)
            VALUES (?, ?, ?, ?))"_s);
    // A plain INSERT is enough, as the two deletes have already cleared the options of these
    // questions.
    auto& optionRows = batch.addRepeated(
        u"INSERT INTO dynamicInspectionQuestionOptions (dynamicquestionid, optionkey, optionvalue) VALUES (?, ?, ?)"_s);

    // The rows go to statements queued above, so mixing the levels in this loop does not change
    // the order in which the statements run.
    for (const auto& questionTemplate : templates) {
        templateRows.addRow({questionTemplate->id(), questionTemplate->name(), questionTemplate->headingText(),
                             questionTemplate->defaultOrderID(), questionTemplate->isInternal()});
        for (const auto& question : questionTemplate->questions()) {
            questionRows.addRow({question->id(), questionTemplate->id(), question->type(), question->prompt(),
                                 question->required(), question->orderID()});
            for (const auto& choice : question->possibleAnswers())
                choiceRows.addRow({choice->id(), question->id(), choice->prompt(), choice->orderId()});
            for (const auto& [key, value] : question->options().asKeyValueRange())
                optionRows.addRow({question->id(), key, value});
        }
    }
}

// Gives the templates assigned to the location itself, in their stored order. Rows with fromITT
// set, which saveITTDynamicInspectionTemplateSLAssignment derives from template types, are left
// out.
List<QString> InspectionDAO::getDynamicInspectionTemplateIDsByServiceLocationID(const QString& serviceLocationID) const
{
    return List<QString>::from(read(uR"(SELECT dynamicinspectionid
                                        FROM slDynamicTemplate JOIN dynamicInspectionTemplate USING (dynamicinspectionid)
                                        WHERE serviceLocationID = ? AND NOT fromITT ORDER BY orderid)"_s,
                                    {serviceLocationID})
                                   .texts());
}

// Works in two ways, depending on whether ?2 is NULL. If it is, the location's own templates are
// returned, without those that came from a template type. Otherwise the ids decide, and a template
// counts whichever way it was assigned, but it must still be assigned to this location. Where two
// share an orderid, the location's own comes first, because fromITT sorts false before true.
RefList<DynamicInspectionTemplate>
InspectionDAO::getDynamicInspectionTemplatesByServiceLocationID(const QString& serviceLocationID,
                                                                const List<QString>& templateIDs) const
{
    const auto templates =
        read(uR"(SELECT dynamicinspectionid AS id, name, heading AS headingText, defaultorderid, isinternal,
                          TRUE AS selected
                   FROM slDynamicTemplate JOIN dynamicInspectionTemplate USING (dynamicinspectionid)
                   WHERE serviceLocationID = ?1
                     AND ((?2 IS NULL AND NOT fromITT) OR dynamicinspectionid IN (SELECT value FROM json_each(?2)))
                   ORDER BY orderid, fromITT)"_s,
             {serviceLocationID, templateIDs})
            .records<DynamicInspectionTemplate>();
    loadQuestions(templates);
    return templates;
}

// Reads the questions of the whole list at once instead of template by template. The column
// aliases match those in MessageDAO::loadQuestions, as both feed fillQuestions; the answer is NULL
// because these tables hold questions without replies.
void InspectionDAO::loadQuestions(const RefList<DynamicInspectionTemplate>& templates) const
{
    const QString questions = uR"(
        SELECT dynamicinspectionid AS templateId, dynamicquestionid AS id, questiontypeid AS type, prompt, required,
               orderid, NULL AS answer
        FROM dynamicInspectionQuestion WHERE dynamicinspectionid IN (SELECT value FROM json_each(?))
        ORDER BY orderid, id)"_s;
    // The prompt and orderid need the prefix, since both joined tables have columns of these
    // names.
    const QString choices = uR"(
        SELECT dynamicanswerid AS id, dynamicquestionid AS questionId, c.prompt, c.orderid
        FROM dynamicInspectionQuestionPossibleAnswer c JOIN dynamicInspectionQuestion USING (dynamicquestionid)
        WHERE dynamicinspectionid IN (SELECT value FROM json_each(?)) ORDER BY c.orderid, dynamicanswerid)"_s;
    // Options have no order column, so the rowid stands in and returns them in the order they were
    // inserted.
    const QString options = uR"(
        SELECT dynamicquestionid AS questionId, optionkey, optionvalue
        FROM dynamicInspectionQuestionOptions o JOIN dynamicInspectionQuestion USING (dynamicquestionid)
        WHERE dynamicinspectionid IN (SELECT value FROM json_each(?)) ORDER BY o.rowid)"_s;
    const Parameters templateIDs{idsOf(templates)};
    fillQuestions(templates, {read(questions, templateIDs), read(choices, templateIDs), read(options, templateIDs)});
}

} // namespace vz
