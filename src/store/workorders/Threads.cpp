/*
 * Stores the entries of a message's thread with their texts, files and answered questions, and
 * rebuilds the thread for one reader. The save functions only add statements to the caller's
 * batch, so nothing is stored until that batch is written. The load reads the entries first and
 * then the parts of each one, and leaves out of the SQL results what a client user may not see.
 * Internal templates link the two ways: saving flags them in messageDynamicTemplate, and loading
 * the answers joins that table.
 */
#include "store/MessageDAO.h"

#include "model/people/CurrentUser.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "model/workorders/FileBase.h"
#include "model/workorders/Message.h"
#include "model/workorders/MessageDetail.h"
#include "model/workorders/PredefinedTextDisplay.h"
#include "platform/records/OrEmpty.h"
#include "store/workorders/TypeColumns.h"

namespace vz {
namespace {

// Counts distinct messageIDs, not entries: a thread is kept or dropped as a whole.
constexpr int maxStoredThreads = 50;

void saveEntry(Batch& batch, const MessageDetail& entry)
{
    // REPLACE deletes a stored row and inserts a new one, so saving an entry again renews both
    // `lastViewed` and its place in the row order. capThreads() ranks threads by these two.
    const QString sql = uR"(
        INSERT OR REPLACE INTO messageDetail (
            messageDetailID, messageID, authorID, authorName, message, hidden, date, contentTypeID, contentTypeName,
            contentTypeDescription, entityName, outsideOriginEmail, outsideRecievingEmail, authorType,
            authorPositionType, authorServiceLocation, lastViewed)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, DATETIME('now')))"_s;
    const Type& contentType = orEmpty(entry.contentType());
    batch.add(sql, {entry.id(), entry.messageID(), entry.authorID(), entry.authorName(), entry.message(),
                    entry.hidden(), entry.date(), contentType.id(), contentType.name(), contentType.description(),
                    entry.entityName(), entry.outsideOriginEmailAddress(), entry.outsideRecievingEmailAddress(),
                    entry.authorType(), entry.authorPositionType(), entry.authorServiceLocation()});
}

void saveTexts(Batch& batch, const MessageDetail& entry)
{
    // An entry without texts adds nothing to the batch, not even the delete.
    if (entry.predefinedTexts().isEmpty())
        return;
    batch.add(u"DELETE FROM predefinedText WHERE messageDetailID = ?"_s, {entry.id()});
    auto& insert = batch.addRepeated(uR"(
        INSERT INTO predefinedText (predefinedTextID, messageDetailID, textKey, orderID, isInternal, usePrompt,
                                    param1, param2, param3, param4, param5)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"_s);
    for (const auto& text : entry.predefinedTexts()) {
        const QStringList& parameters = text->parameters();
        // value() gives an empty string past the end of the list, so fewer than five parameters
        // are fine. A sixth would not be stored.
        insert.addRow({text->id(), entry.id(), text->textKey(), text->orderID(), text->isInternal(), text->usePrompt(),
                       parameters.value(0), parameters.value(1), parameters.value(2), parameters.value(3),
                       parameters.value(4)});
    }
}

void saveFiles(Batch& batch, const MessageDetail& entry)
{
    // Null and empty differ here: null adds no statement, while an empty list still deletes the
    // stored rows.
    if (!entry.attachedFiles())
        return;
    batch.add(u"DELETE FROM attachedFile WHERE messageDetailID = ?"_s, {entry.id()});
    auto& insert = batch.addRepeated(
        u"INSERT INTO attachedFile (messageDetailID, fileID, name, contentType, isInternal) VALUES (?, ?, ?, ?, ?)"_s);
    for (const auto& file : *entry.attachedFiles())
        insert.addRow({entry.id(), file->id(), file->name(), file->contentType(), file->isInternal()});
}

/// The rows of an entry's answers cannot say that their template is internal, so the work order's template row does.
/// One that is known only from the thread has no position, which keeps it out of the work order's own questions.
void markInternalTemplates(Batch& batch, const MessageDetail& entry)
{
    // The upsert touches nothing but the flag, so a row that already exists keeps its other
    // columns, which INSERT OR REPLACE would reset. The flag is only ever raised here: an answered
    // template that is not internal adds no statement.
    const QString sql = uR"(
        INSERT INTO messageDynamicTemplate (dynamicTemplateID, messageID, isInternal) VALUES (?, ?, TRUE)
        ON CONFLICT (dynamicTemplateID, messageID) DO UPDATE SET isInternal = TRUE)"_s;
    for (const auto& answered : entry.dynamicItems()) {
        if (answered->isInternal())
            batch.add(sql, {answered->id(), entry.messageID()});
    }
}

RefList<PredefinedTextDisplay> textsOf(const SQLResult& rows)
{
    RefList<PredefinedTextDisplay> texts;
    for (const Row& row : rows) {
        QStringList parameters;
        for (const char* column : {"param1", "param2", "param3", "param4", "param5"}) {
            // Unused columns are skipped, so a text saved with two parameters comes back with a
            // list of two and not of five.
            if (const QString parameter = row.text(column); !parameter.isEmpty())
                parameters.append(parameter);
        }
        const auto text = row.record<PredefinedTextDisplay>();
        text->setParameters(parameters);
        texts.append(text);
    }
    return texts;
}

KeyedList<Ref<FileBase>> filesOf(const SQLResult& rows)
{
    KeyedList<Ref<FileBase>> files;
    for (const Row& row : rows)
        files.insert(row.text("id"), row.record<FileBase>());
    return files;
}

Ref<DynamicInspectionTemplate> answeredTemplateOf(const Row& row)
{
    auto answered = make<DynamicInspectionTemplate>();
    answered->setId(row.text("dynamicTemplateID"));
    answered->setName(row.text("templateName"));
    answered->setHeadingText(row.text("templateHeading"));
    // Starts with an empty list, to which loadQuestionAnswersByMessageDetailID() appends a
    // question for each row.
    answered->setQuestions(RefList<DynamicQuestion>());
    return answered;
}

} // namespace

// Adds or replaces the entries that the message holds. It does not delete stored entries that the
// message lacks.
void MessageDAO::saveThread(Batch& batch, const Message& message) const
{
    for (const auto& entry : message.messageDetails().all()) {
        saveEntry(batch, *entry);
        saveMessageDetailQuestionAnswers(batch, entry->id(), entry->dynamicItems());
        markInternalTemplates(batch, *entry);
        saveTexts(batch, *entry);
        saveFiles(batch, *entry);
    }
}

void MessageDAO::capThreads(Batch& batch) const
{
    // `lastViewed` counts whole seconds; within one, the entry that was written last has the highest row id.
    const QString sql = uR"(
        DELETE FROM messageDetail WHERE messageID IN (
            SELECT messageID FROM messageDetail GROUP BY messageID
            ORDER BY max(lastViewed) DESC, max(rowid) DESC LIMIT -1 OFFSET ?))"_s;
    // The subquery ranks threads by their most recently saved entry and skips the first 50, so
    // with 53 stored threads the last three lose all their entries. SQLite accepts OFFSET only
    // after a LIMIT, and -1 means no limit.
    batch.add(sql, {maxStoredThreads});
}

void MessageDAO::loadThread(Message& message, const CurrentUser& reader) const
{
    // For other readers the first parameter is false, which makes the NOT true whatever `hidden`
    // holds. For a client user a hidden row fails, and so does one where `hidden` is null, since
    // NOT NULL is not true. The id settles the order of entries with the same date.
    const QString entries = uR"(
        SELECT messageDetailID AS id, messageID, authorID, authorName, message, hidden, date, contentTypeID,
               contentTypeName, contentTypeDescription, entityName, outsideOriginEmail AS outsideOriginEmailAddress,
               outsideRecievingEmail AS outsideRecievingEmailAddress, authorType, authorPositionType,
               authorServiceLocation
        FROM messageDetail WHERE messageID = ? AND NOT (? AND hidden) ORDER BY date DESC, messageDetailID DESC)"_s;
    // Both queries sort by rowid to return the rows in the order in which they were inserted.
    const QString texts = uR"(
        SELECT *, predefinedTextID AS id FROM predefinedText
        WHERE messageDetailID = ? AND NOT (? AND isInternal) ORDER BY rowid)"_s;
    const QString files =
        u"SELECT *, fileID AS id FROM attachedFile WHERE messageDetailID = ? AND NOT (? AND isInternal) ORDER BY rowid"_s;

    const bool isClient = reader.isClientUser();
    RefList<MessageDetail> thread;
    // Each entry costs three more reads, for its texts, files and answers: a thread of 10 entries
    // takes 31.
    for (const Row& row : read(entries, {message.id(), isClient})) {
        const auto entry = row.record<MessageDetail>();
        entry->setContentType(typeOf(row, "contentType"));
        entry->setPredefinedTexts(textsOf(read(texts, {entry->id(), isClient})));
        entry->setAttachedFiles(filesOf(read(files, {entry->id(), isClient})));
        entry->setDynamicItems(loadQuestionAnswersByMessageDetailID(entry->id(), reader));
        thread.append(entry);
    }
    message.setMessageDetails(thread);
}

void MessageDAO::saveMessageDetailQuestionAnswers(Batch& batch, const QString& messageDetailID,
                                                  const RefList<DynamicInspectionTemplate>& templates) const
{
    // The delete is added even when there are no templates, so the answers of an entry that has
    // lost them all are cleared.
    batch.add(u"DELETE FROM messageDetailDynamicInspectionAnswer WHERE messageDetailID = ?"_s, {messageDetailID});
    auto& insert = batch.addRepeated(uR"(
        INSERT INTO messageDetailDynamicInspectionAnswer
            (messageDetailID, dynamicTemplateID, templateName, templateHeading, prompt, answer, orderID)
        VALUES (?, ?, ?, ?, ?, ?, ?))"_s);
    // Counts on across templates: with two and three questions they get 0, 1 and 2, 3, 4. Starting
    // again at 0 for each template would mix their rows when they are sorted by orderID, and the
    // load needs them side by side. A template without questions leaves no row.
    int position = 0;
    for (const auto& answered : templates.all()) {
        for (const auto& question : answered->questions().all()) {
            insert.addRow({messageDetailID, answered->id(), answered->name(), answered->headingText(),
                           question->prompt(), question->answer(), position++});
        }
    }
}

RefList<DynamicInspectionTemplate> MessageDAO::loadQuestionAnswersByMessageDetailID(const QString& messageDetailID,
                                                                                    const CurrentUser& reader) const
{
    // The left join keeps answers whose template has no row in messageDynamicTemplate. There
    // `t.isInternal` is null, and IS TRUE turns that into false; a bare `t.isInternal` would make
    // the whole condition null and drop these answers for client users. The EXISTS applies to
    // every reader: without a personMessage row for this person there are no answers at all.
    const QString sql = uR"(
        SELECT a.dynamicTemplateID, a.templateName, a.templateHeading, a.prompt, a.answer
        FROM messageDetailDynamicInspectionAnswer a JOIN messageDetail d USING (messageDetailID)
        LEFT JOIN messageDynamicTemplate t ON t.dynamicTemplateID = a.dynamicTemplateID AND t.messageID = d.messageID
        WHERE a.messageDetailID = ? AND NOT (? AND (d.hidden OR t.isInternal IS TRUE))
            AND EXISTS (SELECT 1 FROM personMessage WHERE messageID = d.messageID AND personID = ?)
        ORDER BY a.orderID)"_s;

    RefList<DynamicInspectionTemplate> templates;
    for (const Row& row : read(sql, {messageDetailID, reader.isClientUser(), reader.personID()})) {
        // A new template begins where the id changes from one row to the next. This relies on the
        // sorting by orderID, which keeps the questions of a template together.
        if (templates.isEmpty() || templates.last()->id() != row.text("dynamicTemplateID"))
            templates.append(answeredTemplateOf(row));
        templates.last()->questions().append(row.record<DynamicQuestion>());
    }
    return templates;
}

} // namespace vz
