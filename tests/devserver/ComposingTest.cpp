/*
 * Composes work orders, replies, internal notes and forwards through the dev server's composing
 * destination, then reads the outcome back from the inbox, the opened work order and the pending
 * push notifications. The fixture builds each post as one flat record: the sender's credentials
 * come first, then groups of members that several posts share. A test that checks notifications
 * takes its reference to a person's pending list before it posts and reads that same list
 * afterwards.
 */
#include "WorkOrderTest.h"
#include "platform/extensions/DropboxFileInfo.h"

using testing::Contains;
using testing::ElementsAre;

namespace vz::test {
namespace {

using demo::client;
using demo::manager;
using Members = std::vector<Object::Member>;

class Composing : public WorkOrderTest {
protected:
    static Ref<Object> postBy(const demo::User& user, std::initializer_list<Members> groups)
    {
        // The password goes out as an MD5 hash. The fault test sends it in plain form and gets
        // "error" as the answer.
        auto record = Object::create(
            {{"userName", user.userName}, {"password", md5Hex(demo::password)}, {"personID", user.personID}});
        for (const Members& group : groups) {
            for (const auto& [name, value] : group)
                record->append(name, value);
        }
        return record;
    }

    // This record has to stay acceptable as a whole, because the fault test changes one member at
    // a time and blames that member for the refusal. Values depend on each other: att_fileSize_0
    // is 4 because "cost" has four bytes, and section 6112 is written under its place 611. DI_5502
    // may be left empty, but DI_5501 may not.
    Ref<Object> newRepair() const
    {
        const auto cloudFile = make<DropboxFileInfo>("plan.pdf", 12, "https://files.example/plan", "", "");
        return postBy(manager, {{version,
                                 {"internal", false},
                                 harborPoint,
                                 {"subject", u"Door sticks"_s},
                                 {"message", u"At the mail room."_s},
                                 {"hiddenNote", u"Bill it."_s},
                                 {"spPriorityID", demo::high.id},
                                 {"dueDate", u"03/20/2026"_s},
                                 {"dueTime", u"12:15 AM"_s},
                                 {"subLocSec", u"615,611/6112"_s}},
                                recipients,
                                {{"messageTypeIDsCSV", demo::repair.id},
                                 {"DI_5501", u"5501:55011"_s},
                                 {"DI_5502", u"5502:"_s},
                                 {"DI_5503", u"l5503:"_s},
                                 {"DI_5601", u"5601:56013"_s},
                                 {"DI_5602", u"5602:"_s},
                                 {"att_0", "cost"_qba},
                                 {"att_fileName_0", u"cost.txt"_s},
                                 {"att_fileSize_0", 4},
                                 {"att_internal_0", true},
                                 {"dropboxAttachments", RefList<DropboxFileInfo>{cloudFile}}}});
    }

    QString submit(const QString& operation, std::vector<Value> arguments)
    {
        return ask(operation, std::move(arguments), destinations::composing).to<QString>();
    }

    Value locationData(const Value& templateType, const Value& workOrderID)
    {
        // A null ID means that the work order is yet to be written. Both flags derived from this
        // are then true; for an existing order, as after the forward, both are false.
        const bool isNew = workOrderID.isNull();
        return ask(
            "getServiceLocationWorkOrderData",
            {demo::harborPoint.id, demo::headOffice.id, templateType, workOrderID, true, false, isNew, isNew, true},
            destinations::composing);
    }

    /// Gives the person a device, and returns what is waiting for it.
    const QList<dev::Notification>& notificationsOf(const demo::User& user)
    {
        // The result refers to the list inside the server's world, not to a copy, so entries that
        // a later post adds show up in it.
        dev::PushDevice& pushDevice = server.world().push.devices[user.personID];
        pushDevice.tags["personid"] = user.personID.toInt();
        return pushDevice.pending;
    }

    const Object::Member version{"appVersion", u"Unknown  - v1.0"_s};
    const Object::Member harborPoint{"serviceLocationID", demo::harborPoint.id};
    const Object::Member noPlaces{"subLocSec", u""_s};
    const Object::Member noCloudFiles{"dropboxAttachments", RefList<DropboxFileInfo>()};
    // Being in a "None" list does not leave a person out: after the forward, the front desk is
    // among the current recipients and has one notification. A position may stand in one list
    // only; dispatch in both "All" and "None" is refused.
    const Members recipients{
        {"clientMessageRecipientTypeAllIDsCSV", client.positionID()},
        {"clientMessageRecipientTypeSelectIDsCSV", u""_s},
        {"clientMessageRecipientTypeNoneIDsCSV", demo::frontDesk.positionID()},
        {"spMessageRecipientTypeAllIDsCSV", demo::dispatch.positionID()},
        {"spMessageRecipientTypeSelectIDsCSV", u""_s},
        {"spMessageRecipientTypeNoneIDsCSV", u""_s},
    };
};

TEST_F(Composing, ALocationOffersItsPlacesQuestionsAndRecipientsByPermission)
{
    const Value data = locationData(u"5"_s, nullptr);
    EXPECT_THAT(each(data[u"sublocations"].to<List<Value>>()), Contains(demo::groundFloor.id));
    EXPECT_THAT(each(data[u"customQuestions"].to<List<Value>>()), ElementsAre(demo::siteAccess.id));

    const auto clients = data[u"potentialClientRecipients"].to<Map<RefList<MessagePerson>>>();
    ASSERT_THAT(each(clients["all"]), ElementsAre(client.personID));
    ASSERT_THAT(each(clients["select"]), ElementsAre(demo::engineer.personID));
    ASSERT_THAT(each(clients["none"]), ElementsAre(demo::requester.personID, demo::frontDesk.personID));
    // Takes the division of the last person in a group. The two checks below climb the tree one
    // step at a time: the parent of the "none" division is the "select" division, whose parent is
    // the "all" division.
    const auto lastDivision = [&](const char* group) { return clients[group].last()->position()->division(); };
    EXPECT_EQ(lastDivision("none")->parentDivisionID(), lastDivision("select")->id());
    EXPECT_EQ(lastDivision("select")->parentDivisionID(), lastDivision("all")->id());

    // The rows of the membership array follow the order of the message types, so the position of
    // the repair type picks the row to check.
    const auto row = each(data[u"messageTypes"].to<List<Value>>()).indexOf(demo::repair.id);
    EXPECT_THAT(each(data[u"potentialSPRecipients"][u"select"].to<List<Value>>()),
                ElementsAre(demo::nightSupervisor.personID, demo::technician.personID));
    EXPECT_THAT(data[u"spMessageTypeMembershipArray"].to<List<List<bool>>>().at(int(row)).toQList(),
                ElementsAre(false, true));
}

TEST_F(Composing, ANewWorkOrderShowsUpInTheInboxesAndNotifiesWhoAskedForIt)
{
    const auto& ofClient = notificationsOf(client);
    const auto& ofSender = notificationsOf(manager);
    const auto& ofDispatch = notificationsOf(demo::dispatch);
    // Dispatch is a recipient of the new order but wants to hear of complaints alone. The order is
    // a repair, so dispatch must end up with no notification.
    const auto onlyComplaints = make<PushNotificationConfiguration>();
    onlyComplaints->setForAllMessageTypes(false);
    onlyComplaints->setMessageTypeIDs({demo::complaint.id});
    server.world().pushConfigurations[demo::dispatch.personID] = onlyComplaints;

    ASSERT_EQ(submit("createNewWorkOrder", {newRepair(), false}), u"success"_s);
    const QString id = inboxOf(manager).first();
    const auto created = open(manager, id);
    EXPECT_EQ(created->spPriority()->name(), demo::high.name);
    // 12:15 AM is a quarter past midnight, hence hour 0 and not 12, and the posted time is taken
    // as UTC.
    EXPECT_EQ(created->dueDate(), QDateTime({2026, 3, 20}, {0, 15}, Qt::UTC));
    EXPECT_EQ(created->sublocations().last()->sections().first()->name(), u"Mail Room"_s);
    // One post with both texts makes two entries, and the hidden note is listed ahead of the
    // message.
    EXPECT_EQ(each(created->messageDetails(), u"message"), QStringList({"Bill it.", "At the mail room."}));
    EXPECT_EQ(download(manager, *filesByName(*created)["cost.txt"]).body, "cost");
    // The answer was posted as option 56013 of question 5601 and reads back as the option's text.
    EXPECT_EQ(questionsOf(manager, id).last()->questions().first()->answer(), u"Carpentry"_s);

    EXPECT_EQ(inboxOf(client).first(), id);
    // The client sees plan.pdf but not cost.txt, which was posted with att_internal_0 set.
    EXPECT_THAT(filesByName(*open(client, id)).keys(), ElementsAre(u"plan.pdf"_s));
    ASSERT_EQ(ofClient.size(), 1);
    EXPECT_EQ(ofClient.first().parameters["l"], "derurederar://"_L1 + id);
    // The sum is zero only if both lists are empty: the sender is not told of his own order, and
    // dispatch has filtered it out.
    EXPECT_EQ(ofSender.size() + ofDispatch.size(), 0);
}

TEST_F(Composing, APostThatIsWrongOrRefusedChangesNothing)
{
    const auto with = [&](const char* name, const Value& value) {
        auto record = newRepair();
        record->set(name, value);
        return record;
    };
    // Each pair spoils one member: a person who is not the signed-in user, a text for a boolean, a
    // blank subject, a 24-hour time, a section that does not belong to place 611, a position in
    // two lists, a missing answer, a written answer without its "l" prefix, a size that differs
    // from the four bytes sent, and a member that the call does not know.
    const std::pair<const char*, Value> faults[]{
        {"personID", client.personID}, {"internal", u"false"_s},
        {"subject", u" "_s},           {"dueTime", u"13:30"_s},
        {"subLocSec", u"611/6121"_s},  {"spMessageRecipientTypeNoneIDsCSV", demo::dispatch.positionID()},
        {"DI_5501", u"5501:"_s},       {"DI_5503", u"5503:Ann"_s},
        {"att_fileSize_0", 5},         {"surplus", true},
    };
    for (const auto& [name, value] : faults) {
        call(destinations::composing, "createNewWorkOrder", {with(name, value), false});
        // Taking the rejections also empties the list; otherwise the second round would count two.
        EXPECT_EQ(server.takeRejections().size(), 1) << name;
    }
    EXPECT_EQ(submit("createNewWorkOrder", {with("password", demo::password), false}), u"error"_s);
    // With a quota of 0 the attached file is already too much. This comes after the other cases
    // because the quota stays changed for the rest of the test.
    server.world().workOrderSetup.fileQuota = 0;
    EXPECT_EQ(submit("createNewWorkOrder", {newRepair(), false}), u"exceededFileQuota"_s);
    EXPECT_EQ(inboxOf(manager).size(), demo::staffInboxSize);
}

TEST_F(Composing, RepliesNotesAndForwardsGrowTheThread)
{
    const QString id = demo::inspectionFindings.id;
    const Members about{version, harborPoint, {"messageID", id}, noPlaces};
    const auto& ofClient = notificationsOf(client);
    const auto& ofFrontDesk = notificationsOf(demo::frontDesk);

    submit("saveReply",
           {postBy(client, {about, {{"message", u"Any news?"_s}, {"DI_5901", u"5901:"_s}, noCloudFiles}}), true});
    submit("saveInternalNote",
           {postBy(manager,
                   {about,
                    {{"hiddenNote", u"Soon."_s}, {"DI_5701", u"l5701:2"_s}, {"DI_5702", u"5702:"_s}, noCloudFiles}})});
    EXPECT_EQ(rowsOf(manager, {id}).first()->serviceProviderMessageStatusType()->id(), u"3"_s);
    // Entries are listed newest first, so the note saved second comes before the reply.
    EXPECT_EQ(each(open(manager, id)->messageDetails(), u"message").first(2), QStringList({"Soon.", "Any news?"}));
    // The manager's note came later, but it is hidden from the client, who still sees the reply as
    // the latest update.
    EXPECT_EQ(open(client, id)->updatedByID(), client.personID);
    EXPECT_EQ(ofClient.size(), 0);

    submit("saveMessageForward",
           {postBy(manager,
                   {{harborPoint}, recipients, {{"messageTypeIDsCSV", demo::repair.id}, {"messageID", id}, noPlaces}}),
            false});
    const Value data = locationData(nullptr, id);
    EXPECT_THAT(data[u"currentRecipientPositionIDs"].to<QStringList>(), Contains(demo::frontDesk.positionID()));
    // The forward named just the repair type, so cleaning was there before: forwarding adds a type
    // and does not replace the earlier one.
    EXPECT_THAT(each(data[u"selectedMessageTypes"].to<List<Value>>()), ElementsAre(demo::cleaning.id, demo::repair.id));
    EXPECT_EQ(ofFrontDesk.size(), 1);
}

} // namespace
} // namespace vz::test
