/*
 * Handles the posts that create, answer, annotate or forward a work order. Each starts by
 * authenticating the sender, then takes the entries in their posted order and checks them, so an
 * error on the way leaves the thread and the work order untouched. New work orders and answers
 * gather a Contribution, which passes the file quota and is then written to the thread in one
 * place. A forward skips that path and adds just message types, recipients and a line naming the
 * new ones.
 */
#include "devserver/Router.h"
#include "devserver/services/Post.h"
#include "devserver/services/Services.h"
#include "devserver/world/Threads.h"
#include "model/ServerContract.h"

namespace vz::dev {

namespace {

using namespace Constants;
using Origin = CustomMessageStatusType;

// These three are ordinary return values, so a wrong credential or a full quota reaches the sender
// as a text. Malformed or forbidden content is thrown as BadRequest or Refusal instead.
constexpr auto accepted = "success"_L1;
constexpr auto notAuthenticated = "error"_L1;
constexpr auto overQuota = "exceededFileQuota"_L1;

/// What depends on who writes, and for whom.
struct Audience {
    QString originTypeID;
    // The four fields from here on are template types. Those by location select questions through
    // questionsAt, those by message type through questionsFor.
    QString newByLocation;
    QString newByMessageType;
    QString replyByLocation;
    QString replyByMessageType;
};

// For a client the second argument has no effect. The reference stays valid after the call because
// the three values are static.
const Audience& audienceOf(const Caller& sender, bool isInternal)
{
    static const Audience client{Origin::ORIGIN_TYPE_CLIENT, DYNAMIC_INSPECTION_TYPE_CLIENT_WORK_ORDER_NEW,
                                 DYNAMIC_INSPECTION_TYPE_CLIENT_MESSAGE_TYPE_NEW,
                                 DYNAMIC_INSPECTION_TYPE_CLIENT_WORK_ORDER_REPLY,
                                 DYNAMIC_INSPECTION_TYPE_CLIENT_MESSAGE_TYPE_REPLY};
    static const Audience internal{Origin::ORIGIN_TYPE_SP_INTERNAL, DYNAMIC_INSPECTION_TYPE_INTERNAL_WORK_ORDER_NEW,
                                   DYNAMIC_INSPECTION_TYPE_INTERNAL_MESSAGE_TYPE_NEW,
                                   DYNAMIC_INSPECTION_TYPE_INTERNAL_WORK_ORDER_REPLY,
                                   DYNAMIC_INSPECTION_TYPE_INTERNAL_MESSAGE_TYPE_REPLY};
    static const Audience external{Origin::ORIGIN_TYPE_SP_EXTERNAL, DYNAMIC_INSPECTION_TYPE_WORK_ORDER_NEW,
                                   DYNAMIC_INSPECTION_TYPE_MESSAGE_TYPE_NEW, DYNAMIC_INSPECTION_TYPE_WORK_ORDER_REPLY,
                                   DYNAMIC_INSPECTION_TYPE_MESSAGE_TYPE_REPLY};
    return sender.isClient() ? client : isInternal ? internal : external;
}

// Keeps the first list's order and appends what is new: A, B and B, C give A, B, C. Without this,
// the questions of a template found both ways would be taken from the post twice.
RefList<DynamicInspectionTemplate> unionOf(const RefList<DynamicInspectionTemplate>& first,
                                           const RefList<DynamicInspectionTemplate>& second)
{
    auto all = first.toQList();
    for (const auto& questions : second) {
        if (!all.contains(questions))
            all.append(questions);
    }
    return RefList<DynamicInspectionTemplate>::from(all);
}

/// What a post adds to the thread.
struct Contribution {
    QString text;
    bool isHidden = false;
    QString hiddenNote; ///< Beside a text that the client sees.
    // Kept beside the answers because addAnswers needs both to write them to the thread.
    RefList<DynamicInspectionTemplate> templates;
    Answers answers;
    QList<PostedFile> files;
};

/// Takes the posts. Each is read to its end before anything changes.
class PostingService {
public:
    explicit PostingService(World& world) : m_world(world), m_setup(world.workOrderSetup) {}

    Value create(const Ref<Object>& record, bool isClient)
    {
        Post post(m_world, record);
        const std::optional<Caller> sender = post.takeSender();
        if (!sender)
            return notAuthenticated;
        const Draft draft = readDraft(post, sender->expectClient(isClient));
        // Tested before the work order is added, as a post over the quota would otherwise leave
        // one behind without any text.
        if (exceedsQuota(draft.contribution))
            return overQuota;

        WorkOrder& workOrder = addWorkOrderOf(draft, *sender);
        contribute(*sender, workOrder, draft.contribution, WorkOrderEvent::New);
        return accepted;
    }

    Value reply(const Ref<Object>& record, bool isClient) { return answer(record, isClient, false); }
    // A note comes from the provider's side and is hidden even if the work order itself is not
    // internal.
    Value note(const Ref<Object>& record) { return answer(record, false, true); }

    Value forward(const Ref<Object>& record, bool isClient)
    {
        Post post(m_world, record);
        const std::optional<Caller> sender = post.takeSender();
        if (!sender)
            return notAuthenticated;
        const QString locationID = takeLocationID(post, sender->expectClient(isClient));
        const QStringList positionIDs = post.takeRecipients(locationID);
        const QStringList typeIDs = post.takeMessageTypeIDs(m_setup.messageTypesAt(locationID, isClient));
        WorkOrder& workOrder = takeWorkOrder(post, *sender, locationID);
        // Everything below changes the world, so leftover entries have to be noticed here.
        post.expectEnd();

        workOrder.messageTypeIDs += typeIDs;
        // Keeps the first of each: types 1, 2 forwarded with 2, 3 become 1, 2, 3.
        workOrder.messageTypeIDs.removeDuplicates();
        // If everybody named was a recipient already, there is neither a new entry nor a
        // notification, but the message types above are still added and the post counts as
        // accepted.
        if (const QStringList names = addRecipients(workOrder, positionIDs); !names.isEmpty()) {
            addLine(m_world, *addEntry(m_world, workOrder, sender->id(), u""_s), lines::forwarded,
                    {names.join(", "_L1)});
            notifyRecipients(m_world, workOrder, WorkOrderEvent::Forward, isClient);
        }
        return accepted;
    }

private:
    // Holds a new work order outside the world until the post has been read and the quota checked.
    struct Draft {
        QString originTypeID;
        QString locationID;
        QString subject;
        Ref<Priority> priority;
        QDateTime dueDate;
        RefList<SubLocation> places;
        QStringList recipientPositionIDs;
        QStringList messageTypeIDs;
        Contribution contribution;
    };

    Draft readDraft(Post& post, const Caller& sender) const
    {
        Draft draft;
        Contribution& contribution = draft.contribution;
        // The entry has to be there and not blank, but its value is not used.
        post.takeText(u"appVersion"_s);
        // The entry is taken on the left of && so that it is consumed for clients as well. With
        // the operands swapped, a client's post would still have it waiting when the next entry is
        // taken.
        contribution.isHidden = post.take<bool>(u"internal"_s) && !sender.isClient();
        const Audience& audience = audienceOf(sender, contribution.isHidden);
        draft.originTypeID = audience.originTypeID;
        draft.locationID = takeLocationID(post, sender);
        draft.subject = post.takeText(u"subject"_s);
        contribution.text = post.takeText(u"message"_s);
        // A separate hidden note is expected just from a provider user whose text the client can
        // see; in other cases the entry is not taken.
        if (!sender.isClient() && !contribution.isHidden)
            contribution.hiddenNote = post.take(u"hiddenNote"_s);
        draft.priority = takePriority(post, sender);
        draft.dueDate = post.takeDueDate();
        draft.places = post.takePlaces(draft.locationID);
        draft.recipientPositionIDs = post.takeRecipients(draft.locationID);
        // When the location offers no message types, no entry is expected and the list stays
        // empty. A forward differs: it takes the entry in either case.
        if (const auto offered = m_setup.messageTypesAt(draft.locationID, sender.isClient()); !offered.isEmpty())
            draft.messageTypeIDs = post.takeMessageTypeIDs(offered);
        // Has to follow the message types, since they decide which questions the post must answer.
        contribution.templates = unionOf(m_setup.questionsAt(draft.locationID, audience.newByLocation),
                                         m_setup.questionsFor(draft.messageTypeIDs, audience.newByMessageType));
        readAnswersAndFiles(post, contribution);
        return draft;
    }

    /// A client's request goes to the provider at once only if its sender could also send it on later.
    WorkOrder& addWorkOrderOf(const Draft& draft, const Caller& sender)
    {
        WorkOrder& workOrder =
            addWorkOrder(m_world, m_world.newID(), draft.locationID, draft.originTypeID, draft.subject);
        Message& message = *workOrder.message;
        message.setDueDate(draft.dueDate);
        message.setSublocations(draft.places);
        // The priority is stored for the sender's side, matching the entry that takePriority read.
        if (sender.isClient()) {
            message.setClientPriority(draft.priority);
            message.setSentToServiceProvider(sender.hasRole(ROLE_CLIENT_SEND_MESSAGE_TO_SP));
        } else {
            message.setSpPriority(draft.priority);
        }
        workOrder.messageTypeIDs = draft.messageTypeIDs;
        // The sender becomes a recipient too. If the draft lists that position already,
        // addRecipients passes over the repetition.
        addRecipients(workOrder, draft.recipientPositionIDs + QStringList{sender.person().position->id()});
        return workOrder;
    }

    Value answer(const Ref<Object>& record, bool isClient, bool isNote)
    {
        Post post(m_world, record);
        const std::optional<Caller> sender = post.takeSender();
        if (!sender)
            return notAuthenticated;
        post.takeText(u"appVersion"_s);
        const QString locationID = takeLocationID(post, sender->expectClient(isClient));
        // The work order is needed before the text, because whether it is internal decides which
        // entries come next.
        WorkOrder& workOrder = takeWorkOrder(post, *sender, locationID);

        // A reply to an internal work order is hidden just like a note. Its text is then in
        // "hiddenNote", and no "message" is expected; a provider's reply to another work order has
        // "message" first and "hiddenNote" after it.
        Contribution contribution{.isHidden = isNote || workOrder.message->internalMessage()};
        contribution.text = post.takeText(contribution.isHidden ? u"hiddenNote"_s : u"message"_s);
        if (!isClient && !contribution.isHidden)
            contribution.hiddenNote = post.take(u"hiddenNote"_s);
        const Audience& audience = audienceOf(*sender, contribution.isHidden);
        // The message types are those stored on the work order, as an answer does not choose new
        // ones.
        contribution.templates = unionOf(m_setup.questionsAt(locationID, audience.replyByLocation),
                                         m_setup.questionsFor(workOrder.messageTypeIDs, audience.replyByMessageType));
        readAnswersAndFiles(post, contribution);
        if (exceedsQuota(contribution))
            return overQuota;

        // The status is set for the other side: a provider's reply has isClient false, passes true
        // and marks the work order as updated for the client. A hidden answer leaves the status
        // alone.
        if (!contribution.isHidden)
            workOrder.setStatus(!isClient, SP_MESSAGE_STATUS_TYPE_ID_UPDATED);
        contribute(*sender, workOrder, contribution, WorkOrderEvent::Reply);
        return accepted;
    }

    QString takeLocationID(Post& post, const Caller& sender) const
    {
        const QString id = post.take(u"serviceLocationID"_s);
        // An unknown ID gives a Site without a location, which is tested before the sender is
        // asked. Unknown and invisible locations get the same refusal.
        if (const Site site = m_world.sites.value(id); !site.location || !sender.sees(site))
            throw Refusal{u"There is no such location."_s};
        return id;
    }

    static WorkOrder& takeWorkOrder(Post& post, const Caller& sender, const QString& locationID)
    {
        WorkOrder& workOrder = sender.workOrder(post.take(u"messageID"_s));
        // The location has to repeat the work order's own, and the entry for places has to be
        // empty.
        if (workOrder.message->serviceLocationID() != locationID || !post.takePlaces(locationID).isEmpty())
            throw BadRequest{u"only a new work order can be given a location or places"_s};
        return workOrder;
    }

    Ref<Priority> takePriority(Post& post, const Caller& sender) const
    {
        // The entry may come without a value, which then counts as an empty ID.
        const QString id =
            post.take<std::optional<QString>>(sender.isClient() ? u"clientPriorityID"_s : u"spPriorityID"_s)
                .value_or(QString());
        auto priority = m_setup.priority(sender.isClient() ? clientEntity : providerEntity, id);
        // An empty ID stands for no priority and gives null, while an ID that is not found is an
        // error.
        if (!priority && !id.isEmpty())
            throw BadRequest{u"the priority is unknown"_s};
        return priority;
    }

    static void readAnswersAndFiles(Post& post, Contribution& contribution)
    {
        contribution.answers = post.takeAnswers(contribution.templates);
        contribution.files = post.takeFiles();
        // The files are the last entries of a post, so anything left after them is unexpected.
        post.expectEnd();
    }

    // Counts the stored files of all work orders together with the new ones. Reaching the quota
    // exactly is allowed: with a quota of 100 and 90 stored, 10 more pass and 11 do not. A post
    // without files passes even if the quota is used up. A cloud file counts with the length of
    // its link.
    bool exceedsQuota(const Contribution& contribution) const
    {
        qint64 total = 0;
        for (const StoredFile& file : std::as_const(m_world.files))
            total += file.bytes.size();
        for (const PostedFile& file : contribution.files)
            total += file.bytes.size();
        return !contribution.files.isEmpty() && total > m_setup.fileQuota;
    }

    /// Returns the names of those who were no recipients before.
    QStringList addRecipients(WorkOrder& workOrder, const QStringList& positionIDs)
    {
        QStringList names;
        for (const QString& id : positionIDs) {
            // The list grows within the loop, so an ID that occurs twice in the argument is added
            // and named once.
            if (workOrder.recipientPositionIDs.contains(id))
                continue;
            workOrder.recipientPositionIDs.append(id);
            names.append(Caller::atPosition(m_world, id).person().card->name()->getFirstLast());
        }
        return names;
    }

    void contribute(const Caller& sender, WorkOrder& workOrder, const Contribution& contribution, WorkOrderEvent event)
    {
        const auto entry = addEntry(m_world, workOrder, sender.id(), contribution.text);
        entry->setHidden(contribution.isHidden);
        addAnswers(workOrder, *entry, contribution.templates, contribution.answers);
        for (const PostedFile& file : contribution.files)
            addFile(m_world, *entry, file.name, file.bytes, file.isInternal);
        // Comes after the hidden flag, the answers and the files, so the entry is complete when
        // the recipients are notified.
        notifyRecipients(m_world, workOrder, event, sender.isClient());

        // The note becomes an entry of its own, because hiding applies to a whole entry and the
        // text before it has to stay visible to the client. It is added after the notification.
        if (!contribution.hiddenNote.isEmpty())
            addEntry(m_world, workOrder, sender.id(), contribution.hiddenNote)->setHidden(true);
    }

    World& m_world;
    const WorkOrderSetup& m_setup;
};

} // namespace

void addPostingService(Router& router, World& world)
{
    // The four operations share this one object, which keeps no state of its own between posts
    // beyond its references to the world.
    const auto service = std::make_shared<PostingService>(world);
    router.addOperation(destinations::composing, u"createNewWorkOrder"_s, service, &PostingService::create);
    router.addOperation(destinations::composing, u"saveReply"_s, service, &PostingService::reply);
    router.addOperation(destinations::composing, u"saveInternalNote"_s, service, &PostingService::note);
    router.addOperation(destinations::composing, u"saveMessageForward"_s, service, &PostingService::forward);
}

} // namespace vz::dev
