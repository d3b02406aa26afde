/*
 * Drives the pages that follow up on a work order (reply, forward and the custom questions) and
 * takes pictures of them. Every scene starts with openFromPage, which signs in, follows a link to
 * the work order and taps one control. The link arrives through the studio's device, while taps
 * and waits go through the running app's driver.
 */
#include "devserver/data/DemoInbox.h"
#include "screenshots/Scene.h"
#include "ui/theme/Texts.h"

namespace vz::test {
namespace {

void openFromPage(RunningApp& running, Studio& studio, const demo::User& user, const char* control, const char* shown)
{
    running.signIn(user);
    emit studio.device.invoked(u"derurederar://"_s + demo::ceilingLeak.id);
    // The page's controls can be tapped once its entries are there, so this wait has to come
    // before the tap.
    running.ui.waitFor("entryText");
    running.ui.tap(control);
    running.ui.waitFor(shown);
    // A tablet's inbox beside the page is done loading.
    running.ui.waitUntil([&running] {
        // The items are collected afresh on each poll. Where no inbox is in the tree, none_of is
        // true at once and the wait ends.
        const auto items = running.ui.stage().contentItem()->findChildren<QQuickItem*>();
        return std::ranges::none_of(items, [](const QQuickItem* item) {
            return item->inherits("vz::InboxView")
                   && (item->property("loading").toBool() || item->property("refreshing").toBool());
        });
    });
}

const AppScene reply(u"WorkOrderReplyView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    openFromPage(running, studio, demo::dispatch, "replyBtn", "messageInput");
    ui.type("messageInput", u"The new tiles go in tomorrow."_s);
    studio.shoot(ui);
    // A second link comes in while the reply holds unsent text, so the app asks first. The cancel
    // below keeps the reply open, which the attachment steps rely on.
    emit studio.device.invoked(u"derurederar://"_s + demo::coffeeSpill.id);
    ui.waitFor("pushNotificationDialog");
    studio.shoot(ui, u"link"_s);
    ui.tap("cancelButton");
    running.userPicks({running.photoFile()});
    ui.tap("attachButton");
    ui.tap(Texts::get(u"air.prompt.SelectPhoto"_s));
    ui.waitFor("attachmentRow");
    ui.tap("attachmentRow");
    studio.shoot(ui, u"attachment"_s);
    ui.back();
    ui.tap("noteBtn");
    ui.waitFor("internalNoteInput");
    studio.shoot(ui, u"note"_s);
    ui.type("internalNoteInput", u"Tiles ordered from the usual supplier."_s);
    ui.tap("sendButton");
    // The sent note is found by its heading, a line break and the words typed above, so both
    // literals must stay alike.
    ui.waitFor(Texts::get(u"prompt.InternalNote"_s) + u'\n' + u"Tiles ordered from the usual supplier."_s);
    studio.shoot(ui, u"sent"_s);
});

const AppScene forward(u"WorkOrderForwardView"_s, [](RunningApp& running, Studio& studio) {
    openFromPage(running, studio, demo::dispatch, "forwardBtn", "clientContactsButton");
    studio.shoot(running.ui);
    running.ui.tap("spContactsButton");
    studio.shoot(running.ui, u"recipients"_s);
    running.ui.tap("doneButton");
    // Opened by its route with no work order given, the view has nothing to forward.
    running.open(routes::workOrderForward());
    running.ui.waitFor("noWorkOrder");
    studio.shoot(running.ui, u"none"_s);
});

const AppScene editable(u"WorkOrderCustomQuestionsView"_s, [](RunningApp& running, Studio& studio) {
    openFromPage(running, studio, demo::dispatch, "customTab", "No, call first");
    running.ui.tap("No, call first");
    studio.shoot(running.ui);
});

const AppScene readOnly(u"WorkOrderViewOnlyCustomQuestionView"_s, [](RunningApp& running, Studio& studio) {
    openFromPage(running, studio, demo::client, "customTab", "answerCards");
    studio.shoot(running.ui);
});

} // namespace
} // namespace vz::test
