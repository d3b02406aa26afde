/*
 * Exercises the inbox from both sides, staff and client: listing IDs, fetching rows, opening and
 * searching work orders, and changing their status, dates and answers. Most tests compare what the
 * manager sees with what the client sees of the same order, since internal content must be missing
 * from every path the client can take. One test also passes the server's answers through the local
 * store and compares them after loading. Tests change the server's world directly when a call
 * would not produce the state they need.
 */
#include "WorkOrderTest.h"
#include "devserver/world/Threads.h"
#include "model/people/CurrentUser.h"
#include "store/MessageDAO.h"
#include "support/store/TestStore.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace vz::test {
namespace {

using demo::ceilingLeak;
using demo::client;
using demo::manager;

class Inbox : public WorkOrderTest {
protected:
    QStringList search(const demo::User& user, std::initializer_list<Object::Member> choices)
    {
        // The record first gets a neutral value for each parameter, and the caller's choices then
        // overwrite some by name. A test thus states just what it narrows by.
        const auto parameters = Object::create({{"searchHistory", false}, {"searchText", u""_s}});
        for (const char* box : {"searchSubject", "searchBody", "searchWONum", "originSP", "originClient",
                                "originInspection", "originSurvey", "originJobSchedule", "originAnonSurvey"})
            parameters->append(box, false);
        for (const char* list : {"clientID", "serviceLocationID", "lastUpdatedByID", "WOStatusID", "dialogStatusID",
                                 "messageTypeID", "clientPriorityID", "spPriorityID"})
            parameters->append(list, u""_s);
        parameters->append("dateSortType", u"1"_s);
        for (const auto& [name, value] : choices)
            parameters->set(name, value);
        return ask("advancedInboxSearch",
                   {user.userName, user.positionID(), demo::serviceProviderID, parameters, isClient(user)})
            .to<QStringList>();
    }

    // The answer is a text with three outcomes in these tests: "false" for an unknown status,
    // "true" for a change that leaves the order open, and "filed" for one that files it.
    QString changeStatus(const demo::Named& status, bool countsAsCompleted)
    {
        return ask("updateCustomWorkOrderStatus",
                   {ceilingLeak.id, status.id.toInt(), demo::serviceProviderID, manager.personID, manager.userName,
                    manager.positionID(), countsAsCompleted})
            .to<QString>();
    }

    // Each form reads "question:option", or "l" before the question's ID when the answer is
    // written text. An order that is already filed answers "filed".
    QString saveAnswers(const QStringList& forms)
    {
        return ask("saveMessageCustomQuestionAnswers",
                   {ceilingLeak.id, manager.personID, manager.positionID(), demo::serviceProviderID, forms})
            .to<QString>();
    }
};

TEST_F(Inbox, ListsWhatIsNotFiledInEitherOrderAndGivesTheRowsAskedFor)
{
    const QStringList ids = inboxOf(manager);
    ASSERT_EQ(ids.size(), demo::staffInboxSize);
    EXPECT_THAT(ids.first(4), ElementsAre(demo::coffeeSpill.id, demo::brokenScrubber.id, demo::inspectionFindings.id,
                                          ceilingLeak.id));
    // The other sort order moves the ceiling leak from fourth place to second, so the two orders
    // cannot be mistaken for each other.
    EXPECT_THAT(inboxOf(manager, "2").first(2), ElementsAre(demo::coffeeSpill.id, ceilingLeak.id));

    const auto rows = rowsOf(manager, {ceilingLeak.id, demo::unsentRequest.id, demo::carpetSchedule.id});
    // The unsent request is dropped without a fault because the staff may not see it yet. The
    // other rows keep the order in which they were asked for.
    ASSERT_THAT(each(rows), ElementsAre(ceilingLeak.id, demo::carpetSchedule.id));
    EXPECT_TRUE(rows.first()->overDue());
    EXPECT_FALSE(rows.last()->overDue());
    // An empty request gives no rows, rather than the whole inbox.
    EXPECT_THAT(each(rowsOf(manager, {})), IsEmpty());

    // Replaces the whole world, so nothing after this may rely on the demo data.
    server.world() = dev::largeWorld();
    EXPECT_EQ(inboxOf(manager).size(), 5'000);
}

TEST_F(Inbox, ARowIsDatedByItsCreationAndByItsNewestEntryThatItsAskerSees)
{
    const dev::WorkOrder& workOrder = server.world().workOrder(ceilingLeak.id);
    // Entries run from newest to oldest: the last one dates the creation, the first one the latest
    // change.
    const QDateTime created = workOrder.message->messageDetails().last()->date();
    const QDateTime seenByAll = workOrder.message->messageDetails().first()->date();
    // Ten minutes after the newest visible entry, so the hidden note is newest for the manager,
    // while the client's row must keep the earlier date.
    const QDateTime noted = seenByAll.addSecs(600);
    dev::addEntry(server.world(), workOrder, manager.personID, u"The roofer comes on Friday."_s, noted)
        ->setHidden(true);

    for (const auto& [user, newest] : {std::pair{manager, noted}, {client, seenByAll}}) {
        const auto rows = rowsOf(user, {ceilingLeak.id});
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first()->date(), created) << user.userName.toStdString();
        EXPECT_EQ(rows.first()->latestDetailDate(), newest) << user.userName.toStdString();
    }
}

TEST_F(Inbox, AClientGetsNothingInternalAndNothingOfAnotherClient)
{
    // Each order is tried by listing, by asking for its row and by opening it, because a client
    // who knows an ID could use the latter two without the inbox.
    for (const demo::Named& barred : {demo::brokenScrubber, demo::sharpsContainer}) {
        EXPECT_THAT(inboxOf(client), Not(Contains(barred.id)));
        EXPECT_THAT(each(rowsOf(client, {barred.id})), IsEmpty());
        EXPECT_FALSE(open(client, barred.id));
    }

    const auto whole = open(manager, ceilingLeak.id);
    const auto shown = open(client, ceilingLeak.id);
    EXPECT_EQ(whole->messageDetails().size(), demo::ceilingLeakEntryCount);
    // The client's copy is shorter by exactly the number of notes, so no visible entry is lost
    // along with them.
    EXPECT_EQ(shown->messageDetails().size(), demo::ceilingLeakEntryCount - demo::ceilingLeakNoteCount);
    for (const auto& entry : shown->messageDetails())
        EXPECT_THAT(each(entry->predefinedTexts(), u"isInternal"), Not(Contains(u"true"_s)));
    EXPECT_THAT(each(questionsOf(manager, ceilingLeak.id)), Contains(demo::laborEstimate.id));
    EXPECT_THAT(each(questionsOf(client, ceilingLeak.id)), Not(Contains(demo::laborEstimate.id)));
    // The same words find the order for the manager and nothing for the client: a search must not
    // reveal text that the client cannot open.
    EXPECT_THAT(search(manager, {{"searchText", u"frayed cord"_s}}), ElementsAre(ceilingLeak.id));
    EXPECT_THAT(search(client, {{"searchText", u"frayed cord"_s}}), IsEmpty());

    // The files come from the manager's copy, as the client's copy has no entry for the quote with
    // which to ask for it.
    const auto files = filesByName(*whole);
    EXPECT_FALSE(filesByName(*shown).contains(demo::leakQuote));
    EXPECT_TRUE(download(client, *files[demo::leakReport]).body.startsWith("%PDF"));
    EXPECT_EQ(download(client, *files[demo::leakQuote]).status, 404);
    EXPECT_EQ(download(manager, *files[demo::leakQuote]).status, 200);
}

TEST_F(Inbox, WhatTheServerAnswersSurvivesTheStore)
{
    const TestStore store;
    const MessageDAO dao;
    // Loading messages and templates from the store needs the user who reads them, so a signed-in
    // user is fetched first.
    const auto reader = signIn(manager.userName).result[u"user"].to<Ref<CurrentUser>>();
    const QStringList ids = inboxOf(manager);
    dao.saveUpdatePersonMessages(manager.personID, List<QString>::from(ids), MessageListKind::Inbox);
    dao.saveUpdateMessages(rowsOf(manager, ids));
    dao.saveCustomMessageStatusTypes(
        ask("getCustomWOStatusesForMessageOriginTypes", {demo::serviceProviderID}).to<StatusesByOrigin>());
    const auto templates = questionsOf(manager, ceilingLeak.id);
    // Brings the answer into its stored form before saving. It loads again as the IDs of the
    // chosen options, joined by a comma.
    templates.first()->questions().at(1)->convertAnswersForDatabase();
    dao.saveDynamicTemplates(ceilingLeak.id, templates);
    // Saving finishes in the background, so loading before this could miss what was just written.
    TestStore::waitForWrites();

    EXPECT_EQ(each(dao.loadPersonMessages(manager.personID, MessageListKind::Inbox)), ids);
    EXPECT_THAT(each(dao.loadCustomMessageStatusTypeOriginMap().value("1")), Contains(demo::inProgress.id));
    EXPECT_EQ(dao.loadDynamicTemplatesByMessageID(ceilingLeak.id, *reader).first()->questions().at(1)->answer(),
              u"55021,55023"_s);

    // Flattens a message into texts so that one comparison covers it all. Places and file names
    // are sorted because their order does not count here, whereas entries stay in sequence. Times
    // are put in UTC so that the time zone of a loaded date makes no difference.
    const auto contentOf = [](const Message& message) {
        QStringList texts = each(message.sublocations(), u"name") + filesByName(message).keys();
        texts.sort();
        texts << message.clientName() << message.dueDate().toUTC().toString();
        for (const auto& entry : message.messageDetails()) {
            texts << entry->getAuthor() << entry->message() << entry->date().toUTC().toString();
            for (const auto& line : entry->predefinedTexts())
                texts << line->textKey() << line->parameters();
            for (const auto& answered : entry->dynamicItems())
                texts << each(answered->questions(), u"answer");
        }
        return texts;
    };
    // Opened orders hold more than inbox rows do. Each is saved over its row from above and must
    // load with its full content. The inbox has to hold at least eight orders.
    for (const QString& id : ids.first(8)) {
        const auto answered = open(manager, id);
        dao.saveUpdateMessages({answered});
        TestStore::waitForWrites();
        EXPECT_EQ(contentOf(*dao.loadMessage(id, *reader)), contentOf(*answered));
    }
}

TEST_F(Inbox, ChangesAreKeptAndACompletingStatusFiles)
{
    ask("changeSPPriority", {ceilingLeak.id, manager.personID, demo::low.id});
    EXPECT_EQ(ask("saveMessageDueDate", {u"04/02/2026"_s, u"01:30 PM"_s, u"Tiles are late"_s, manager.personID,
                                         manager.positionID(), ceilingLeak.id}),
              Value(u"success"_s));
    // Only the first colon separates the question from its answer, so "Ann: front desk" keeps its
    // own. Question 5502 is not sent and ends up empty: saving replaces the answers as a whole.
    EXPECT_EQ(saveAnswers({"5501:55012", "l5503:Ann: front desk", "5601:56011"}), u"success"_s);
    EXPECT_EQ(changeStatus({"99"}, false), u"false"_s);
    EXPECT_EQ(changeStatus(demo::workDone, false), u"true"_s);

    const auto changed = open(manager, ceilingLeak.id);
    EXPECT_EQ(changed->spPriority()->name(), demo::low.name);
    EXPECT_EQ(changed->dueDate(), QDateTime({2026, 4, 2}, {13, 30}, Qt::UTC));
    EXPECT_EQ(changed->currentCustomWOStatusType()->name(), demo::workDone.name);
    EXPECT_EQ(each(questionsOf(manager, ceilingLeak.id).first()->questions(), u"answer"),
              QStringList({"No, call first", "", "Ann: front desk"}));

    // Filing follows from the status itself, since countsAsCompleted is false here just as it was
    // for the status before, which left the order open.
    EXPECT_EQ(changeStatus(demo::closed, false), u"filed"_s);
    EXPECT_THAT(inboxOf(manager), Not(Contains(ceilingLeak.id)));
    EXPECT_EQ(saveAnswers({}), u"filed"_s);
    // Reopening brings the order back into the inbox from which filing had removed it.
    ask("reopenMessage", {ceilingLeak.id, false});
    EXPECT_THAT(inboxOf(manager), Contains(ceilingLeak.id));
}

TEST_F(Inbox, TheStaffGetARequestOnceItIsSentAndKeepItWhenTheClientFilesIt)
{
    const QString id = demo::unsentRequest.id;
    const auto sendWith = [&](const QString& password) {
        return call(
            destinations::message, "sendToServiceProvider",
            {Object::create({{"userName", client.userName}, {"password", md5Hex(password)}, {"messageID", id}})});
    };
    EXPECT_NE(sendWith("wrong").fault, QString());
    // The failed attempt must not have sent the request, so the manager still cannot open it.
    EXPECT_FALSE(open(manager, id));
    sendWith(demo::password);
    // Filing by the client affects the client's side: the order leaves that inbox but stays in the
    // manager's, with a changed status.
    EXPECT_EQ(ask("fileCloseMessage", {id, client.positionID(), client.userName, true}), Value(true));

    EXPECT_THAT(inboxOf(client), Not(Contains(id)));
    ASSERT_THAT(inboxOf(manager), Contains(id));
    EXPECT_EQ(open(manager, id)->serviceProviderMessageStatusType()->id(), u"5"_s);
}

TEST_F(Inbox, TheSearchNarrowsByEveryChoiceThatItOffers)
{
    const Value offered = ask("getAdvancedInboxSearchDropdowns", {manager.userName, u"en_US"_s, false});
    const auto choice = [&](QStringView list, const QString& name) {
        const Value item = offered[list].to<List<Value>>().find([&](const Value& one) { return one[u"name"] == name; });
        // Some lists carry the parameter in "value" and others in "id"; "value" wins where it is
        // present.
        return (item[u"value"].isNull() ? item[u"id"] : item[u"value"]).to<QString>();
    };
    // All eight choices hold together, so an order has to meet every one of them to be found.
    EXPECT_THAT(search(manager, {{"clientID", choice(u"clients", demo::meridian.name)},
                                 {"serviceLocationID", choice(u"serviceLocations", demo::harborPoint.name)},
                                 {"lastUpdatedByID", choice(u"messageUpdaters", "Elena Marsh")},
                                 {"WOStatusID", choice(u"WOStatuses", demo::inProgress.name)},
                                 {"dialogStatusID", choice(u"spMessageStatusTypes", "messagestatustype.Updated")},
                                 {"messageTypeID", choice(u"messageTypes", demo::repair.name)},
                                 {"clientPriorityID", choice(u"clientPriorities", demo::urgent.name)},
                                 {"spPriorityID", choice(u"SPPriorities", demo::high.name)}}),
                ElementsAre(ceilingLeak.id));
    // Origins add up instead: an order needs to match just one of the ticked boxes.
    EXPECT_THAT(search(manager, {{"originSP", true}, {"originAnonSurvey", true}}),
                ElementsAre(demo::brokenScrubber.id, demo::surveyComment.id));
    EXPECT_THAT(search(manager, {{"searchText", u"GRAFFITI"_s}}), IsEmpty());
    // The text matches without regard to case. The order is filed, so it is found only when
    // history is included.
    EXPECT_THAT(search(manager, {{"searchText", u"GRAFFITI"_s}, {"searchHistory", true}}),
                ElementsAre(demo::filedGraffiti.id));
    EXPECT_THAT(search(manager, {{"searchText", u"carafe"_s}, {"searchSubject", true}}), IsEmpty());
}

} // namespace
} // namespace vz::test
