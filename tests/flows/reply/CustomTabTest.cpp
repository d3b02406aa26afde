/*
 * Edits the answers on a work order's custom tab and checks when they count as saved. The box with
 * the save button serves as the sign of unsaved edits: it shows while the answers differ from what
 * the server has taken. Fields are addressed by the text they show, so after typing "Nadia" into
 * "Felix Brandt" the same field is found as "Nadia".
 */
#include "ReplyFixture.h"

namespace vz::test {
namespace {

const QString saveCall = u"saveMessageCustomQuestionAnswers"_s;

class CustomTab : public ReplyFixture {
protected:
    void openTab()
    {
        enterAs(demo::dispatch);
        followLinkTo(demo::ceilingLeak);
        ui.tap("customTab");
        ui.waitFor("No, call first");
    }

    void save()
    {
        ui.tap("saveChangesBox");
        waitForAnswer();
    }
};

INSTANTIATE_TEST_SUITE_P(reply, CustomTab, bothDevices, deviceName);

TEST_P(CustomTab, StoresWhatWasSentAndLeavesALaterEditUnsaved)
{
    openTab();
    EXPECT_FALSE(ui.shows("saveChangesBox"));
    ui.type("Felix Brandt", u"Nadia"_s);
    // The answer is held back so that the second tap and the edit to "Owen" both happen while the
    // save is under way. Only one request may go out, and it carries "Nadia". As "Owen" was never
    // sent, the box must still show afterwards.
    server.arrange(saveCall, {.kind = Mishap::Hold});
    ui.tap("saveChangesBox");
    ui.tap("saveChangesBox");
    ASSERT_TRUE(server.waitForHeld());
    ui.type("Nadia", u"Owen"_s);
    server.release();
    waitForAnswer();

    EXPECT_EQ(server.requests(saveCall).size(), 1);
    EXPECT_EQ(server.world().workOrder(demo::ceilingLeak.id).answers.value(5503), u"Nadia"_s);
    EXPECT_TRUE(ui.shows("saveChangesBox"));

    // Without a connection the tab can only show what the device has kept, which must be the saved
    // "Nadia" and not the unsaved "Owen".
    goOffline();
    followLinkTo(demo::coffeeSpill);
    followLinkTo(demo::ceilingLeak);
    ui.tap("customTab");
    ui.waitFor("answerCards");
    EXPECT_TRUE(ui.shows("Nadia"));
}

TEST_P(CustomTab, StaysUnsavedUntilTheServerHasTakenValidAnswers)
{
    openTab();
    // A single letter is refused on the device, so no request may reach the server.
    ui.type("Felix Brandt", u"N"_s);
    save();
    ui.tap("okButton");
    EXPECT_TRUE(server.requests(saveCall).isEmpty());

    ui.type("N", u"Nadia"_s);
    // The mishaps are used up in the order they are arranged, matching the order of the errors in
    // the loop. The save after the loop meets none and goes through.
    server.arrange(saveCall, {.kind = Mishap::Substitute, .result = u"filed"_s});
    server.arrange(saveCall, {.kind = Mishap::Drop});
    for (const QString& error : {u"air.error.WorkOrderAlreadyFiled"_s, u"air.error.ProblemCompletingRequest"_s}) {
        save();
        EXPECT_TRUE(says(error));
        ui.tap("okButton");
    }
    save();
    EXPECT_FALSE(ui.shows("saveChangesBox"));
}

TEST_P(CustomTab, AsksBeforeThePageGoesBackWithUnsavedAnswers)
{
    openTab();
    ui.tap("No, call first");
    page().goBack();
    ui.settle();
    ui.tap("cancelButton");
    EXPECT_TRUE(ui.shows("saveChangesBox"));

    page().goBack();
    ui.settle();
    ui.tap("okButton");
    EXPECT_FALSE(ui.shows("saveChangesBox"));
    EXPECT_FALSE(app().isShowing(routes::messageDetails));
}

TEST_P(CustomTab, AsksAlsoAtTheBackKeyAndFromAnotherTab)
{
    openTab();
    ui.type("Felix Brandt", u"Nadia"_s);
    // The edit is on a tab that is no longer in front, and the back key must still ask about it.
    ui.tap("messageTab");
    ui.back();
    ASSERT_TRUE(says(u"air.prompt.DiscardAnswersWarning"_s));
    ui.tap("cancelButton");
    EXPECT_TRUE(ui.shows("saveChangesBox") && ui.shows("Nadia"));

    ui.back();
    ui.tap("okButton");
    if (isTablet()) {
        ui.tap("cancelButton"); // This user's way back from the split view is to log out.
        EXPECT_TRUE(ui.shows("Felix Brandt"));
    }
    EXPECT_FALSE(ui.shows("saveChangesBox") || ui.shows("Nadia"));
}

} // namespace
} // namespace vz::test
