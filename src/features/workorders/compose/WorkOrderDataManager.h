#pragma once

#include "features/workorders/compose/Post.h"
#include "features/workorders/compose/RecipientGroups.h"
#include "model/ServerContract.h"
#include "model/locations/SubLocation.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "model/workorders/Priority.h"
#include "platform/remoting/RemoteObject.h"

namespace vz {

/// The server's composing operations, for one form. An answer is stored before its callback runs, and a load
/// supersedes the previous one of its kind.
class WorkOrderDataManager {
public:
    /// Refused: the server answered, but did not take the post. Failed: no answer of the server came.
    enum class Outcome { Sent, OverQuota, Refused, Failed };
    struct Ending {
        Outcome outcome;
        QString word; ///< The server's own, where it refused the post with one.

        /// What to tell the user of a post that did not go; `unreachableKey` names the text for no answer.
        QString failureText(const QString& unreachableKey) const;
    };

    struct Answer {
        Callback<> arrived;
        Callback<> failed;
    };

    /// For the user who is signed in now.
    WorkOrderDataManager();

    void getMaxSingleFileSize(Answer answer);
    void getOrderedPriorities(Answer answer);

    // The three ways to ask for a location's data. Each begins with forgetLocation().
    void getDataForNewWorkOrder(const QString& locationID, bool isInternal, Answer answer);
    void getDataForReply(const QString& locationID, bool isInternal, Answer answer);
    void getDataForForward(const QString& locationID, const QString& messageID, Answer answer);
    /// Drops the places, recipients, message types and questions, also those still on their way.
    void forgetLocation();

    void getDynamicInspectionsListBySL(const QString& locationID, bool isInternal, Answer answer);
    /// For the message types that are selected now.
    void getDynamicInspectionsListByMessageTypes(bool isInternal, Answer answer);
    void getMTDynamicInspectionsListByMessageID(const QString& messageID, bool isInternal, Answer answer);

    void createNewWorkOrder(const Post& post, Callback<Ending> ended);
    void saveReply(const Post& post, Callback<Ending> ended);
    void saveInternalNote(const Post& post, Callback<Ending> ended);
    /// A server may answer a forward that it has taken with nothing at all.
    void saveMessageForward(const Post& post, Callback<Ending> ended);

    /// No answer that is still due is stored or passed on.
    void removeListeners() { m_dataService.cancelAll(); }

    bool isClient() const { return m_isClient; }
    int maxSingleFileSize() const { return m_maxSingleFileSize; }
    /// Absent unless the server sent a list.
    RefList<Priority> priorities() const { return m_priorities; }
    RefList<SubLocation> sublocations() const { return m_location.sublocations; }
    /// Those who have the work order already are selected and locked, and so are its message types.
    const RecipientGroups& clientRecipients() const { return m_location.clientRecipients; }
    const RecipientGroups& spRecipients() const { return m_location.spRecipients; }
    RefList<MessageType> messageTypes() const { return m_location.messageTypes; }
    /// The selected types that are not locked.
    QString getMessageTypeIDsCSV() const;
    /// The work order's templates, then those of the message types that are not among them.
    RefList<DynamicInspectionTemplate> customQuestionTemplates() const;

private:
    struct LocationData {
        RefList<SubLocation> sublocations;
        RecipientGroups clientRecipients;
        RecipientGroups spRecipients;
        RefList<MessageType> messageTypes;
        RefList<DynamicInspectionTemplate> workOrderTemplates;
        RefList<DynamicInspectionTemplate> messageTypeTemplates;
    };

    struct LocationQuery {
        QString locationID;
        QString templateType = {};
        QString messageID = {};
        bool withPlaces = false;
        bool withQuestions = false;
        bool withRecipients = false;
    };

    void getServiceLocationWorkOrderData(const LocationQuery& query, Answer answer);
    void takeLocationData(const Value& data);
    void markPreviousMessageRecipients(const QStringList& positionIDs);
    void markPreviousMessageTypes(const RefList<MessageType>& previous);
    void makeDefaultChoice();
    void loadMessageTypeTemplates(const QString& operation, const QString& subject, const QString& templateType,
                                  Answer answer);
    void load(const QString& operation, std::vector<Value> arguments, std::function<void(const Value&)> store,
              Answer answer);
    /// `readAnswer` tells from the server's answer how the post has fared.
    void send(const QString& operation, std::vector<Value> arguments, Ending (*readAnswer)(const Value&),
              Callback<Ending> ended);

    RemoteObject m_dataService{destinations::composing};
    CallbackScope m_lifetime;
    bool m_isClient;
    int m_maxSingleFileSize = 0;
    RefList<Priority> m_priorities = nullptr;
    LocationData m_location;
};

} // namespace vz
