/*
 * Fills in and sends the forward form and checks the recipient lists of the post, what the user is
 * told, and when the form stays open. Recipients come from three sources: those the work order
 * already has, those a type brings along, and those picked by hand in a drawer through toggleIn.
 * The server is told to refuse, fail or stay silent in turn, and the number of requests shows that
 * the app does not repeat a post by itself.
 */
#include "ReplyFixture.h"

namespace vz::test {
namespace {

const QString forwardCall = u"saveMessageForward"_s;

class Forward : public ReplyFixture {
protected:
    // A tap on someone who is already chosen takes them out again, unless they are locked.
    void toggleIn(const char* button, const demo::User& person)
    {
        ui.tap(button);
        ui.tap(person.lastName + ", "_L1 + person.firstName);
        ui.tap("doneButton");
    }

    // The drawers list "Last, First", so the name in this order is found only among the chosen.
    bool isChosen(const demo::User& person) { return ui.shows(person.firstName + u' ' + person.lastName); }
};

INSTANTIATE_TEST_SUITE_P(reply, Forward, bothDevices, deviceName);

TEST_P(Forward, AddsTheNewTypesAndTheirReceiversToThoseWhoAreLocked)
{
    server.world().workOrder(demo::ceilingLeak.id).recipientPositionIDs = {demo::requester.positionID()};
    openForm(demo::dispatch, demo::ceilingLeak, "forwardBtn");
    // The requester already receives this work order, so this tap must leave that name chosen.
    toggleIn("clientContactsButton", demo::requester);
    toggleIn("spContactsButton", demo::field);
    ui.tap(demo::repair.name);
    EXPECT_TRUE(isChosen(demo::requester) && isChosen(demo::field));
    EXPECT_FALSE(isChosen(demo::technician));

    // The second type takes the place of the first: the hand-picked field user is dropped and the
    // night supervisor comes with the type, to be removed by hand below.
    ui.tap(demo::cleaning.name);
    EXPECT_FALSE(isChosen(demo::field));
    EXPECT_TRUE(isChosen(demo::nightSupervisor));
    toggleIn("spContactsButton", demo::nightSupervisor);
    send();

    const auto post = posted(forwardCall);
    EXPECT_EQ(textIn(post, u"messageTypeIDsCSV"), demo::cleaning.id);
    EXPECT_EQ(textIn(post, u"clientMessageRecipientTypeAllIDsCSV"), demo::client.positionID());
    EXPECT_EQ(textIn(post, u"clientMessageRecipientTypeSelectIDsCSV"), demo::engineer.positionID());
    // The None lists hold recipients whom no type brings along. The requester is one; on the
    // provider side both the field user and the night supervisor are gone, so that list is empty.
    EXPECT_EQ(textIn(post, u"clientMessageRecipientTypeNoneIDsCSV"), demo::requester.positionID());
    EXPECT_EQ(textIn(post, u"spMessageRecipientTypeSelectIDsCSV"), demo::technician.positionID());
    EXPECT_EQ(textIn(post, u"spMessageRecipientTypeNoneIDsCSV"), u""_s);
    EXPECT_FALSE(app().isShowing(routes::workOrderForward));
}

TEST_P(Forward, OfAClientNeedsAClientRecipientAndKeepsTheChoiceWhenRefusedOrCut)
{
    server.world().workOrder(demo::ceilingLeak.id).recipientPositionIDs = {};
    openForm(demo::client, demo::ceilingLeak, "forwardBtn");
    // With no client recipient yet, this tap is answered by a dialog and nothing is sent.
    ui.tap("sendButton");
    ui.tap("okButton");
    toggleIn("clientContactsButton", demo::frontDesk);

    // A server that answered is never told as unreachable: the user would send it again.
    const std::pair<Mishap, QString> failures[]{
        {{.kind = Mishap::Substitute, .result = u"locked"_s}, text("air.error.PostRefusedSaying", {u"locked"_s})},
        {{.kind = Mishap::Fault, .faultText = u"Message closed"_s},
         text("air.error.PostRefusedSaying", {u"Message closed"_s})},
        {{.kind = Mishap::Drop}, text("flex.prompt.CouldntConnectToServerCheckInternetConnection")}};
    for (const auto& [mishap, toast] : failures) {
        server.arrange(forwardCall, mishap);
        send();
        EXPECT_TRUE(ui.shows(toast) && isChosen(demo::frontDesk)) << toast.toStdString();
        // A post that failed may have been stored, so the app must leave the next try to the user.
        EXPECT_EQ(server.requests(forwardCall).size(), 1);
        server.forgetRequests();
        // Time moves on so that the message of one failure is not taken for that of the next.
        ui.advance(3s);
    }

    send();
    EXPECT_EQ(textIn(posted(forwardCall), u"clientMessageRecipientTypeNoneIDsCSV"), demo::frontDesk.positionID());
}

TEST_P(Forward, ThatTheServerTakesWithoutAWordIsSentOnceAndShownInTheThread)
{
    server.world().workOrder(demo::ceilingLeak.id).recipientPositionIDs = {};
    enterAs(demo::dispatch);
    followLinkTo(demo::ceilingLeak);
    for (const auto& [answer, person] : {std::pair{Value(), demo::field}, {Value(u""_s), demo::nightSupervisor}}) {
        const qsizetype entries = onServer(demo::ceilingLeak).messageDetails().size();
        ui.tap("forwardBtn");
        waitForAnswer();
        toggleIn("spContactsButton", person);
        // The server stores the post before its answer is replaced, so the thread grows by one
        // entry although the app gets an empty answer. That counts as success for a forward.
        server.arrange(forwardCall, {.kind = Mishap::Substitute, .afterActing = true, .result = answer});
        send();

        ASSERT_FALSE(app().isShowing(routes::workOrderForward));
        EXPECT_TRUE(says(u"air.prompt.WorkOrderForwarded"_s));
        EXPECT_EQ(server.requests(forwardCall).size(), 1);
        EXPECT_EQ(onServer(demo::ceilingLeak).messageDetails().size(), entries + 1);
        // Each text of an entry ends in a line break.
        ui.waitFor(text("pt.workOrder.forwarded", {person.firstName + u' ' + person.lastName}) + u'\n');
        server.forgetRequests();
        ui.advance(3s);
    }
}

TEST_P(Forward, StaysForTheBackKeyOnlyWhileADrawerIsOpen)
{
    openForm(demo::dispatch, demo::ceilingLeak, "forwardBtn");
    ui.tap("spContactsButton");
    ui.back();
    EXPECT_FALSE(ui.shows("contactList"));
    // On a phone the key closes just the drawer; on a tablet the same key leaves the form.
    EXPECT_EQ(app().isShowing(routes::workOrderForward), !isTablet());
}

TEST_P(Forward, AndReplyStayIdleWithoutAWorkOrder)
{
    enterAs(demo::dispatch);
    for (const Destination& form : {routes::workOrderForward(), routes::workOrderReply()}) {
        open(form);
        EXPECT_TRUE(ui.shows("noWorkOrder"));
        EXPECT_FALSE(ui.find("sendButton").isEnabled());
        ui.back();
    }
    // Opened without a work order, the forms have no location to ask about.
    EXPECT_TRUE(server.requests(locationDataCall).isEmpty());
}

} // namespace
} // namespace vz::test
