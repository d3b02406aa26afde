#pragma once

#include "store/BaseDAO.h"

namespace vz {

class CurrentUser;
class CustomMessageStatusType;
class DynamicInspectionTemplate;
class InboxSettings;
class Message;
class Priority;
class Type;

/// Each person has two lists of work-order ids: the inbox, and the result of the last advanced search.
enum class MessageListKind { Inbox, Search };

/// The custom statuses that a work order can have, by the id of its origin type.
using StatusesByOrigin = Map<RefList<CustomMessageStatusType>>;

/// The device's copy of work orders. The users of a device share one copy of each, so a load says whom it is for: a
/// `reader` gets only a work order that one of their own lists names, and a client user nothing that is internal.
class MessageDAO : public BaseDAO {
public:
    // Id lists, in the server's order.
    /// Replaces the list. An absent one, or one that names an id twice, fails and leaves the stored list.
    void saveUpdatePersonMessages(const QString& personID, const List<QString>& messageIDs, MessageListKind kind,
                                  Callback<> success = {}, Callback<> failure = {}) const;
    /// Also the ids of work orders that are not cached.
    QStringList loadPersonMessagesJustIDs(const QString& personID, MessageListKind kind) const;
    bool hasPreviousSearch(const QString& personID) const;

    // Work orders.
    /// Stores all or none; an empty list succeeds before this returns. Threads are kept only for the 50 work orders
    /// whose entries were saved last.
    void saveUpdateMessages(const RefList<Message>& messages, MessageListKind kind = MessageListKind::Inbox,
                            Callback<> success = {}, Callback<> failure = {}) const;
    /// The work orders of the list that were saved for a list of that kind, without thread and client name.
    RefList<Message> loadPersonMessages(const QString& personID, MessageListKind kind) const;
    /// With its entries newest first, of which there may be none left. Null when there is no copy for `reader`.
    Ref<Message> loadMessage(const QString& messageID, const CurrentUser& reader, bool withThread = true) const;
    QString getServiceLocationNameFromMessages(const QString& serviceLocationID, const QString& personID) const;

    // Changes that the server has accepted.
    /// Sets the service provider's priority; ignores one without an id.
    void updateMessagePriority(const QString& messageID, const Ref<Priority>& priority) const;
    void updateMessageCustomMessageStatusType(const QString& messageID, int statusID) const;
    void saveMessageDueDate(const Message& message) const;

    // The custom answers given with a thread entry: of each question only the prompt and the answer's text.
    void saveMessageDetailQuestionAnswers(Batch& batch, const QString& messageDetailID,
                                          const RefList<DynamicInspectionTemplate>& templates) const;
    RefList<DynamicInspectionTemplate> loadQuestionAnswersByMessageDetailID(const QString& messageDetailID,
                                                                            const CurrentUser& reader) const;

    // A work order's custom questions, with their answers in storage form.
    /// What was stored before and is not named again stays.
    void saveDynamicTemplates(const QString& messageID, const RefList<DynamicInspectionTemplate>& templates) const;
    RefList<DynamicInspectionTemplate> loadDynamicTemplatesByMessageID(const QString& messageID,
                                                                       const CurrentUser& reader) const;
    /// Only their ids are stored.
    RefList<Type> loadDynamicTemplateTypes(const QString& templateID, const QString& messageID) const;

    // Custom statuses: one set for the device, replaced whole.
    void saveCustomMessageStatusTypes(const StatusesByOrigin& statuses, Callback<> success = {},
                                      Callback<> failure = {}) const;
    StatusesByOrigin loadCustomMessageStatusTypeOriginMap() const;

    // Inbox settings. A person without any gets the defaults.
    void saveUpdateInboxSettings(const InboxSettings& settings, const QString& personID) const;
    Ref<InboxSettings> loadInboxSettings(const QString& personID) const;

private:
    bool isStoredFor(const QString& messageID, const CurrentUser& reader) const;
    RefList<Message> messagesOf(const SQLResult& headers) const;
    void saveThread(Batch& batch, const Message& message) const;
    void capThreads(Batch& batch) const;
    void loadThread(Message& message, const CurrentUser& reader) const;
    void loadQuestions(const RefList<DynamicInspectionTemplate>& templates, const QString& messageID) const;
};

} // namespace vz
