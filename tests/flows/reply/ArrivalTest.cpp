/*
 * Sends links to the app while a reply, forward, note or new work order form is open, and checks
 * when the user is asked before the form is left. Each case opens a form through openForm, may
 * fill it in, and then lets linkTo deliver a link to another work order. holdsDraft tells whether
 * the form counts its content as a draft, and asksFirst whether the warning is showing.
 */
#include "ReplyFixture.h"

namespace vz::test {
namespace {

/// Links that arrive while the user writes a post.
class Arrival : public ReplyFixture {
protected:
    void linkTo(const demo::Named& workOrder)
    {
        emit device.invoked(u"derurederar://"_s + workOrder.id);
        ui.settle();
    }

    // Hides the fixture's openForm, which also logs in. The button for a new work order is in the
    // inbox, so the page has to be left first.
    void openForm(const char* button)
    {
        if (button == "newWorkOrderButton"_L1)
            backToInbox();
        ui.tap(button);
        waitForAnswer();
    }

    void attachPhoto()
    {
        userPicks({photoFile()});
        ui.tap("attachButton");
        ui.tap("Choose Photo");
        ui.waitFor("attachmentRow");
    }

    void pickRecipient()
    {
        ui.tap("spContactsButton");
        ui.tap(demo::field.lastName + ", "_L1 + demo::field.firstName);
        ui.tap("doneButton");
    }

    // The cast is to a reference and throws when the active view holds no drafts, so call this
    // only while a form is showing.
    static bool holdsDraft() { return dynamic_cast<DraftHolder&>(*app().navigator().activeView()).holdsDraft(); }
    bool asksFirst()
    {
        return ui.shows("pushNotificationDialog")
               && ui.textOf("dialogMessage") == text("air.prompt.ViewingDiscardsDraft");
    }
    bool showsPageOf(const demo::Named& workOrder)
    {
        // A tablet shows the page within the work orders route, a phone on a route of its own.
        waitForPage();
        return app().isShowing(isTablet() ? routes::workOrders : routes::messageDetails)
               && page().subject() == workOrder.name;
    }
};

INSTANTIATE_TEST_SUITE_P(reply, Arrival, bothDevices, deviceName);

TEST_P(Arrival, OfALinkAsksFirstWhileAFormHoldsAnythingAndOnlyViewLeavesIt)
{
    // An empty function converts to false, which marks the forms that are left untouched.
    const std::pair<const char*, std::function<void()>> forms[] = {
        {"replyBtn", {}},
        {"forwardBtn", {}},
        {"newWorkOrderButton", {}},
        {"replyBtn", [&] { ui.type("messageInput", u"Tiles are in"_s); }},
        {"replyBtn", [&] { attachPhoto(); }},
        {"noteBtn", [&] { ui.type("internalNoteInput", u"Call the supplier"_s); }},
        {"forwardBtn", [&] { pickRecipient(); }},
        {"newWorkOrderButton", [&] { choose(ui, "serviceLocations", demo::harborPoint.name); }},
    };
    enterAs(demo::dispatch);
    for (const auto& [button, fillIn] : forms) {
        SCOPED_TRACE(std::string(button) + (fillIn ? " with content" : " untouched"));
        followLinkTo(demo::ceilingLeak);
        openForm(button);
        if (fillIn) {
            fillIn();
            ASSERT_TRUE(holdsDraft());
            linkTo(demo::coffeeSpill);
            ASSERT_TRUE(asksFirst());
            ui.tap("cancelButton");
            EXPECT_TRUE(holdsDraft());

            // The link is sent twice: the first is declined and must leave the draft intact, so
            // the second has to ask again before OK opens its page.
            linkTo(demo::coffeeSpill);
            ASSERT_TRUE(asksFirst());
            ui.tap("okButton");
        } else {
            EXPECT_FALSE(holdsDraft());
            linkTo(demo::coffeeSpill);
            EXPECT_FALSE(ui.shows("pushNotificationDialog"));
        }
        EXPECT_TRUE(showsPageOf(demo::coffeeSpill));
    }
}

} // namespace
} // namespace vz::test
