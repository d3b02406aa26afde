/*
 * Drives the inbox of the running app against the test server: signing in, paging, refreshing and
 * logging out. The helpers that load rows end in `waitForLoad`, so a test can compare the shown
 * ids with the stored or requested ones straight away.
 */
#pragma once

#include "devserver/data/DemoInbox.h"
#include "features/workorders/inbox/InboxView.h"
#include "support/app/AppFixture.h"
#include "ui/kit/dialogs/LoadingDialog.h"

namespace vz::test {

using dev::Mishap;

inline const QString idsCall = u"getSPInboxMessagesJustIDsForStandalone"_s;
inline const QString pageCall = u"getMessageDOByIDsForStandaloneV2"_s;

class InboxFixture : public AppFixture {
protected:
    using AppFixture::AppFixture;

    // The active view is either the inbox itself or, as in the split view, one that contains it.
    // Call this only while one of the two holds, as the result is dereferenced unchecked.
    static InboxView& inbox()
    {
        View* view = app().navigator().activeView();
        auto* alone = qobject_cast<InboxView*>(view);
        return alone ? *alone : *view->findChild<InboxView*>();
    }

    static QStringList shownIDs()
    {
        QStringList ids;
        for (const auto& message : static_cast<MessageRows*>(inbox().messages())->rows())
            ids.append(message->id());
        return ids;
    }

    static QStringList storedIDs(const demo::User& user, MessageListKind kind = MessageListKind::Inbox)
    {
        return MessageDAO().loadPersonMessagesJustIDs(user.personID, kind);
    }

    static bool isBusy() { return LoadingDialog::of(&app().navigator()).isOpen(); }

    // The ids travel as one string joined by commas. At least one page request must have been
    // recorded.
    QStringList lastPageAsked() { return server.requests(pageCall).last().arguments[1].to<QString>().split(u','); }

    void waitForLoad()
    {
        ui.waitUntil([] { return !inbox().isLoading() && !inbox().isRefreshing(); });
    }

    void openInboxOf(const demo::User& user)
    {
        signIn(user);
        waitForLoad();
    }

    void scrollToEnd()
    {
        ui.find("messageList").setProperty("scrollPosition", 100'000);
        ui.settle();
    }

    void loadMore()
    {
        scrollToEnd();
        ui.tap("loadMoreRow");
        waitForLoad();
    }

    // The refresh must have begun before this is called; a quiet one, which does not set
    // `isRefreshing`, fails the first check.
    void finishRefresh()
    {
        EXPECT_TRUE(inbox().isRefreshing());
        ui.advance(500ms);
        waitForLoad();
    }

    void pullToRefresh()
    {
        ui.find("messageList").setProperty("scrollPosition", 0);
        ui.drag("messageList", {0, 250});
        finishRefresh();
    }

    void logOut()
    {
        ui.tap("logoutButton");
        ui.tap("okButton");
    }
};

} // namespace vz::test
