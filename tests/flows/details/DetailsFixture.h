/*
 * Supplies the steps that the work order details tests share: entering an inbox, opening a work
 * order by row or link, and waiting for the answer. Phone and tablet differ in that a phone puts
 * the details over the inbox while a tablet shows both, and the helpers hide this from the tests.
 * What the server holds and what the device has stored are read separately, so a test can compare
 * the two after a change.
 */
#pragma once

#include "../inbox/InboxFixture.h"
#include "features/workorders/details/MessageDetailsView.h"
#include "support/ui/Pickers.h"

namespace vz::test {

inline const QString recordCall = u"getMessageDOByIDForStandaloneV2"_s;
inline const QString statusCall = u"updateCustomWorkOrderStatus"_s;

/// Runs each test on a phone and on a tablet.
class DetailsFixture : public InboxFixture, public testing::WithParamInterface<FormFactor> {
protected:
    DetailsFixture() : InboxFixture(GetParam()) {}

    // An upright tablet counts as a tablet as well.
    static bool isTablet() { return GetParam() != FormFactor::Phone; }
    // Takes the last page found and dereferences it, so a details page must already exist.
    static MessageDetailsView& page() { return *app().navigator().findChildren<MessageDetailsView*>().last(); }
    static Ref<Message> stored(const demo::Named& workOrder)
    {
        return MessageDAO().loadMessage(workOrder.id, *appData().currentUser());
    }

    const Message& onServer(const demo::Named& workOrder) { return *server.world().workOrder(workOrder.id).message; }
    QString chosenIn(const char* picker) { return ui.find(picker).property("selectedText").toString(); }

    void waitForPage()
    {
        ui.waitUntil([] { return !page().isLoading(); });
        waitForWrites();
    }

    void enterAs(const demo::User& user)
    {
        openInboxOf(user);
        // A tablet shows a page beside the inbox at once, so its loading has to end before a test
        // starts.
        if (isTablet())
            waitForPage();
    }

    void backToInbox()
    {
        if (!isTablet() && app().isShowing(routes::messageDetails))
            ui.back();
    }

    void tapRow(const demo::Named& workOrder)
    {
        // On a phone the details cover the list, so the row can't be tapped until they are closed.
        backToInbox();
        ui.tap(ui.find(workOrder.name, &ui.find("messageList")));
    }

    void openRow(const demo::Named& workOrder)
    {
        tapRow(workOrder);
        waitForPage();
    }

    void followLinkTo(const demo::Named& workOrder)
    {
        emit device.invoked(u"derurederar://"_s + workOrder.id);
        ui.settle();
        waitForPage();
    }

    void waitForAnswer()
    {
        ui.waitUntil([] { return !isBusy(); });
        waitForWrites();
    }

    void dismissUpdateError()
    {
        ui.waitFor("updateError");
        ui.tap(ui.find("okButton", &ui.find("updateError")));
    }

    void waitUntilInboxLacks(const demo::Named& workOrder)
    {
        // A tablet empties its page and a phone returns to the inbox. Time is then moved on so
        // that a delayed refresh can drop the row.
        ui.waitUntil([] { return isTablet() ? page().subject().isEmpty() : app().isShowing(routes::inbox); });
        ui.advance(500ms);
        ui.waitUntil([&] { return !shownIDs().contains(workOrder.id); });
    }
};

inline const auto bothDevices = testing::Values(FormFactor::Phone, FormFactor::Tablet);

inline std::string deviceName(const testing::TestParamInfo<FormFactor>& info)
{
    // Both tablet forms give the same name, so they can't be used together in one instantiation,
    // where names must be unique.
    return info.param == FormFactor::Phone ? "phone" : "tablet";
}

} // namespace vz::test
