/*
 * Takes pictures of the dashboard, the inbox, the advanced search and the inbox settings. The
 * scenes share the steps that sign in and bring the message list into view, since a split view may
 * keep the list hidden until it is asked for. Pictures are taken after waits on the items or
 * properties that show a step has finished.
 */
#include "devserver/data/DemoInbox.h"
#include "model/workorders/InboxSettings.h"
#include "screenshots/Scene.h"
#include "store/ServiceLocationDAO.h"
#include "support/ui/Pickers.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/navigation/SplitViewNavigator.h"
#include "ui/theme/Texts.h"

namespace vz::test {
namespace {

/// On a portrait tablet the inbox has to be asked for.
void revealInbox(UiDriver& ui)
{
    // findChild gives null where the active view holds no split navigator, and then the list is
    // just waited for.
    if (auto* split = app().navigator().activeView()->findChild<SplitViewNavigator*>())
        split->showFirstViewNavigatorInPopUp();
    ui.waitFor("messageList");
}

void openInbox(RunningApp& running, const demo::User& user)
{
    running.signIn(user);
    revealInbox(running.ui);
    running.ui.waitFor("messageRow");
}

const AppScene dashboard(u"Dashboard"_s, [](RunningApp& running, Studio& studio) {
    // The fault must be in place before signing in, so that the dashboard's first request for
    // messages meets it.
    running.server.arrange(u"getSPInboxMessagesJustIDsForStandalone"_s, {.kind = dev::Mishap::Fault});
    running.signIn(demo::manager);
    studio.shoot(running.ui, u"empty"_s);

    running.storeLocations();
    // The favorites go straight into the store under the manager's personID, the user signed in
    // above. The restart then makes the app read them anew.
    for (const demo::Named& location : {demo::cedarClinic, demo::elmCourt, demo::harborPoint, demo::lakeside})
        ServiceLocationDAO().saveSLFavorited(demo::manager.personID, location.id, true);
    running.restart();
    running.ui.waitFor(demo::coffeeSpill.name);
    studio.shoot(running.ui);
});

const AppScene inbox(u"InboxView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    openInbox(running, demo::dispatch);
    studio.shoot(ui);

    // Sorted by the latest entries, whose dates the rows then show.
    AppData::getInstance().inboxSettings()->setSortType(InboxSettings::SORT_LATEST);
    ui.drag("messageList", {0, 250});
    // Time passes before the check, because a list that has not begun to load would also report
    // that it is not loading.
    ui.advance(500ms);
    ui.waitUntil([&] { return !ui.find("messageList").property("loading").toBool(); });
    studio.shoot(ui, u"latest"_s);

    ui.type("searchBar", u"elevator music"_s);
    studio.shoot(ui, u"empty"_s);
});

const AppScene search(u"WorkOrderAdvancedSearchView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    openInbox(running, demo::dispatch);
    ui.tap("advancedSearchButton");
    ui.waitFor("searchGroup");
    studio.shoot(ui);
    choose(ui, "clientID", demo::meridian.name);
    ui.tap("originAnonSurvey");
    studio.shoot(ui, u"end"_s);

    ui.tap("searchButton");
    // revealInbox looks in the active view, so the search page has to be gone first, which a depth
    // of 1 shows.
    ui.waitUntil([] { return app().navigator().depth() == 1; });
    revealInbox(ui);
    ui.waitFor("messageRow");
    studio.shoot(ui, u"result"_s);
    showToast(app().navigator().activeView(),
              Texts::get(u"flex.prompt.CouldntConnectToServerCheckInternetConnection"_s));
    studio.shoot(ui, u"notice"_s);
});

const AppScene settings(u"WorkOrderSettingsDrawer"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    running.signIn(demo::dispatch);
    // Where the settings button is not on show, the scene ends without a picture.
    if (!ui.shows("settingsButton"))
        return;
    ui.tap("settingsButton");
    ui.waitFor("serverSideSettingsGroup");
    studio.shoot(ui);
    ui.tap("selectedMessageTypes");
    ui.tap(demo::complaint.name);
    studio.shoot(ui, u"end"_s);
});

} // namespace
} // namespace vz::test
