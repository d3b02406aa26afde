/*
 * Keeps the question templates attached to a message, including the answers given, and loads them
 * for a particular reader. Saving walks the templates once and gathers header, types and questions
 * in one Batch that is written at the end. Loading first asks isStoredFor whether the reader has
 * the message, then reads the headers, adds the types to each and fills in the questions for the
 * whole list. Rows carry the message id next to the template or question id, because the same
 * template can be attached to several messages.
 */
#include "store/MessageDAO.h"

#include "model/people/CurrentUser.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "store/QuestionRows.h"
#include "store/sql/Transactions.h"

namespace vz {
namespace {

// The position in the saved list becomes orderID. It matters for more than sorting, as loading
// skips rows where it is NULL.
void saveTemplate(Batch& batch, const QString& messageID, const DynamicInspectionTemplate& saved, int position)
{
    const QString sql = uR"(
        INSERT OR REPLACE INTO messageDynamicTemplate
            (dynamicTemplateID, messageID, name, heading, downloadTime, defaultOrderID, isInternal, orderID)
        VALUES (?, ?, ?, ?, date('now'), ?, ?, ?))"_s;
    batch.add(sql, {saved.id(), messageID, saved.name(), saved.headingText(), saved.defaultOrderID(),
                    saved.isInternal(), position});
}

// A template without types leaves the stored ones as they are; one with types replaces them. An
// empty list therefore cannot be used to clear them.
void saveTypes(Batch& batch, const QString& messageID, const DynamicInspectionTemplate& saved)
{
    if (saved.types().isEmpty())
        return;
    batch.add(u"DELETE FROM messageDynamicTemplateType WHERE dynamicTemplateID = ? AND messageID = ?"_s,
              {saved.id(), messageID});
    auto& insert = batch.addRepeated(
        u"INSERT INTO messageDynamicTemplateType (dynamicTemplateID, messageID, typeID) VALUES (?, ?, ?)"_s);
    for (const auto& type : saved.types())
        insert.addRow({saved.id(), messageID, type->id()});
}

// Queues three statements for each template and fills them question by question. Unlike the tables
// behind InspectionDAO, these hold an answer with the question.
void saveQuestions(Batch& batch, const QString& messageID, const DynamicInspectionTemplate& saved)
{
    auto& questions = batch.addRepeated(uR"(
        INSERT OR REPLACE INTO messageDynamicQuestion
            (dynamicQuestionID, dynamicTemplateID, messageID, questionTypeID, prompt, required, answer, orderID)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?))"_s);
    auto& choices = batch.addRepeated(uR"(
        INSERT OR REPLACE INTO messageDynamicQuestionPossibleAnswer
            (dynamicQuestionID, dynamicAnswerID, messageID, prompt, orderID)
        VALUES (?, ?, ?, ?, ?))"_s);
    auto& options = batch.addRepeated(uR"(
        INSERT OR REPLACE INTO messageDynamicQuestionOptions (dynamicQuestionID, messageID, optionKey, optionValue)
        VALUES (?, ?, ?, ?))"_s);

    for (const auto& question : saved.questions().all()) {
        questions.addRow({question->id(), saved.id(), messageID, question->type(), question->prompt(),
                          question->required(), question->answer(), question->orderID()});
        for (const auto& choice : question->possibleAnswers().all())
            choices.addRow({question->id(), choice->id(), messageID, choice->prompt(), choice->orderId()});
        for (const auto& [key, value] : question->options().asKeyValueRange())
            options.addRow({question->id(), messageID, key, value});
    }
}

} // namespace

// The position starts at 0 for each call, so the list passed in sets the order on its own and is
// not appended to what was stored before.
void MessageDAO::saveDynamicTemplates(const QString& messageID,
                                      const RefList<DynamicInspectionTemplate>& templates) const
{
    Batch batch;
    for (int position = 0; const auto& saved : templates.all()) {
        saveTemplate(batch, messageID, *saved, position++);
        saveTypes(batch, messageID, *saved);
        saveQuestions(batch, messageID, *saved);
    }
    write(std::move(batch));
}

// Returns an empty list both when the reader may not see the message and when it has no templates,
// so callers cannot tell the two apart.
RefList<DynamicInspectionTemplate> MessageDAO::loadDynamicTemplatesByMessageID(const QString& messageID,
                                                                               const CurrentUser& reader) const
{
    // For a client user, the NOT clause drops internal templates: 1 AND 1 is true, and NOT makes
    // it false. For other readers the first operand is 0 and the row stays. A NULL isInternal also
    // hides the template from a client user, since the condition then becomes NULL.
    const QString sql = uR"(
        SELECT dynamicTemplateID AS id, name, heading AS headingText, defaultOrderID, isInternal, TRUE AS selected
        FROM messageDynamicTemplate WHERE messageID = ? AND orderID IS NOT NULL AND NOT (? AND isInternal)
        ORDER BY orderID)"_s;
    // Opened before the check, so that the check and the reads after it see the same state of the
    // database even if a save happens in between.
    const ReadTransaction transaction;
    if (!isStoredFor(messageID, reader))
        return {};

    const auto templates = read(sql, {messageID, reader.isClientUser()}).records<DynamicInspectionTemplate>();
    for (const auto& loaded : templates)
        loaded->setTypes(loadDynamicTemplateTypes(loaded->id(), messageID));
    // Runs once for the list, after the templates exist, since it fills the objects already in it.
    loadQuestions(templates, messageID);
    return templates;
}

RefList<Type> MessageDAO::loadDynamicTemplateTypes(const QString& templateID, const QString& messageID) const
{
    const QString sql =
        u"SELECT typeID AS id FROM messageDynamicTemplateType WHERE dynamicTemplateID = ? AND messageID = ?"_s;
    return read(sql, {templateID, messageID}).records<Type>();
}

// Selects by message alone, so the results also cover questions of templates that the caller
// filtered out, such as internal ones for a client user. Just the templates in the list are handed
// over to be filled.
void MessageDAO::loadQuestions(const RefList<DynamicInspectionTemplate>& templates, const QString& messageID) const
{
    const QString questions = uR"(
        SELECT dynamicTemplateID AS templateId, dynamicQuestionID AS id, questionTypeID AS type, prompt, required,
               answer, orderID
        FROM messageDynamicQuestion WHERE messageID = ? ORDER BY orderID)"_s;
    const QString choices = uR"(
        SELECT dynamicQuestionID AS questionId, dynamicAnswerID AS id, prompt, orderID AS orderId
        FROM messageDynamicQuestionPossibleAnswer WHERE messageID = ? ORDER BY orderID)"_s;
    // No order is requested for options, unlike questions and choices, which follow their orderID.
    const QString options = uR"(
        SELECT dynamicQuestionID AS questionId, optionKey, optionValue
        FROM messageDynamicQuestionOptions WHERE messageID = ?)"_s;
    fillQuestions(templates, {read(questions, {messageID}), read(choices, {messageID}), read(options, {messageID})});
}

} // namespace vz
