/*
 * Checks the pop-ups that a view can raise: confirmations, errors, the busy dialog and the toast.
 * Callbacks from note() append words to a shared log; noted() settles, returns the words and
 * empties the log, so each check sees only what came since the last. A button beneath the pop-ups
 * counts its taps, which shows whether a press gets through. Delays are tested to the millisecond,
 * since the clock moves only in advance().
 */
#include "support/ui/TestWindow.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/kit/dialogs/LoadingDialog.h"
#include "ui/kit/dialogs/Notices.h"

namespace vz::test {
namespace {

using namespace std::chrono_literals;

class DialogsTest : public WindowFixture {
protected:
    Callback<> note(const QString& event)
    {
        // The callback shares ownership of the log, so one that runs late still has a list to
        // write to.
        return Callback<>::detached([log = m_log, event] { log->append(event); });
    }
    QString noted()
    {
        ui.settle();
        return std::exchange(*m_log, {}).join(u' ');
    }

    View& view = ui.load(uR"(
        property int taps
        Button { text: "Beneath"; onClicked: ++view.taps }
        OkDialog { objectName: "handled"; message: "Sure?"; okClickHandler: () => ++view.taps }
    )"_s);

private:
    std::shared_ptr<QStringList> m_log = std::make_shared<QStringList>();
};

TEST_F(DialogsTest, AConfirmationAnswersOnceWhicheverWayItEnds)
{
    const std::pair<std::function<void()>, QString> ways[] = {
        {[&] { ui.tap("OK"); }, u"yes"_s}, {[&] { ui.tap("Cancel"); }, u"no"_s},
        {[&] { ui.back(); }, u"no"_s},     {[&] { ui.stage().closeAllPopUps(); }, u"no"_s},
        {[&] { ui.load({}); }, u"no"_s},
    };
    // Loading another screen stands last among the ways, because it replaces the `view` that every
    // round passes to confirm().
    for (const auto& [end, answer] : ways) {
        confirm(&view, {.message = u"Delete?"_s}, note(u"yes"_s), note(u"no"_s));
        // A tap in the corner, outside the dialog, must neither answer nor close it.
        ui.tapAt({5, 5});
        EXPECT_EQ(noted(), u""_s);
        EXPECT_EQ(ui.find("cancelButton").width(), ui.find("okButton").width());
        end();
        EXPECT_EQ(noted(), answer);
        EXPECT_FALSE(ui.shows("Delete?"));
    }
}

TEST_F(DialogsTest, ItemsStandAlignedUnderTheMessageAndLabelsThatDoNotFitSideBySideStandWholeOneAboveTheOther)
{
    for (const auto& [okLabel, stacks] : {std::pair{u"Upload"_s, false}, {u"Upload without them"_s, true}}) {
        confirm(&view,
                {.message = u"These were refused:"_s,
                 .items = {u"Who was the shift lead?"_s, u"Hours"_s},
                 .okLabel = okLabel,
                 .cancelLabel = u"Go back"_s},
                {});
        ui.settle();
        const auto edgeOf = [&](const char* text) { return ui.find(text).mapToScene({}).x(); };
        EXPECT_EQ(edgeOf("Who was the shift lead?"), edgeOf("Hours"));

        const QQuickItem& ok = ui.find("okButton");
        const QQuickItem& cancel = ui.find("cancelButton");
        // Stacked, OK lies above Cancel with no offset to the right. Side by side they share one
        // height and OK lies to the right. Each comparison must also fail in the other case.
        EXPECT_EQ(ok.mapToScene({}).y() < cancel.mapToScene({}).y(), stacks) << okLabel.toStdString();
        EXPECT_EQ(ok.mapToScene({}).x() > cancel.mapToScene({}).x(), !stacks) << okLabel.toStdString();
        for (const QQuickItem* button : {&ok, &cancel})
            EXPECT_LE(button->implicitWidth(), button->width()) << okLabel.toStdString();
        ui.stage().closeAllPopUps();
    }
}

TEST_F(DialogsTest, TheSameErrorIsShownOnceAndAnswersBothCallers)
{
    showError(&view, u"No signal"_s, note(u"first"_s));
    // The second call joins the dialog already asked for, so one tap answers both callers, in the
    // order they called.
    showError(&view, u"No signal"_s, note(u"second"_s));
    ui.settle();
    EXPECT_EQ(ui.find("okButton").width(), 100);
    ui.tap("OK");
    EXPECT_EQ(noted(), u"first second"_s);
    EXPECT_FALSE(ui.shows("No signal"));
}

TEST_F(DialogsTest, AClickHandlerRunsInsteadOfClosing)
{
    view.findChild<PopUp*>(u"handled"_s)->open();
    ui.tap("OK");
    EXPECT_EQ(view.property("taps"), 1);
    // The handler only counts the tap, so the dialog stays open.
    EXPECT_TRUE(ui.shows("Sure?"));
}

TEST_F(DialogsTest, ALongMessageKeepsTheWindowAndItsButtonOnScreen)
{
    showError(&view, u"Many words. "_s.repeated(300));
    ui.settle();
    // 576 is nine tenths of the height 640. Turned, the limit follows the window: 324 is nine
    // tenths of 360, and the centre is that of 640 x 360.
    EXPECT_EQ(ui.find("dialogWindow").size(), QSizeF(342, 576));
    ui.rotate();
    EXPECT_EQ(ui.find("dialogWindow").height(), 324);
    EXPECT_EQ(ui.centreOf("dialogWindow"), QPointF(320, 180));
    ui.tap("OK");
}

TEST_F(DialogsTest, TheBusyDialogShowsOnlyWhenAWaitLastsAndIsNotModal)
{
    BusyWait wait(&view);
    ui.advance(499ms);
    wait.end();
    // A new wait counts its 500 ms from its own start; had the first one's time carried over, the
    // dialog would show too soon.
    wait = BusyWait(&view);
    ui.advance(499ms);
    EXPECT_FALSE(ui.shows("Loading..."));
    ui.advance(1ms);
    EXPECT_TRUE(ui.shows("Loading..."));
    ui.tap("Beneath");
    EXPECT_EQ(view.property("taps"), 1);
    // Assigning an empty wait ends the one held.
    wait = {};
    EXPECT_FALSE(ui.shows("Loading..."));
}

TEST_F(DialogsTest, OverlappingWaitsShowTheLatestMessageAndCloseWithTheLast)
{
    const BusyWait saving(&view, u"Saving"_s);
    saving.onceOpen(note(u"open"_s));
    {
        const BusyWait sending(&view, u"Sending"_s);
        // Sending began later, so its message stays on show. The new text of the older wait
        // appears once Sending has ended.
        saving.setMessage(u"Saving 50%"_s);
        ui.advance(500ms);
        EXPECT_TRUE(ui.shows("Sending"));
        sending.onceOpen(note(u"already"_s));
        // This callback waits for the dialog to close, not for its own wait to end. As `saving`
        // still holds the dialog open, "closed" is noted only after saving.end().
        sending.end(note(u"closed"_s));
    }
    EXPECT_EQ(noted(), u"open already"_s);
    EXPECT_TRUE(ui.shows("Saving 50%"));

    saving.end();
    EXPECT_EQ(noted(), u"closed"_s);
    // Once a wait is over, both kinds of callback run anyway, so no caller is left without an
    // answer.
    saving.onceOpen(note(u"late"_s));
    saving.end(note(u"again"_s));
    EXPECT_EQ(noted(), u"late again"_s);
}

TEST_F(DialogsTest, ClosingAllPopUpsDropsTheWaitsButLeavesTheToast)
{
    const BusyWait stale(&view, u"Stale"_s);
    showToast(&view, u"Sent"_s);
    ui.stage().closeAllPopUps();
    ui.advance(500ms);
    EXPECT_FALSE(ui.shows("Stale"));
    EXPECT_TRUE(ui.shows("Sent"));

    const BusyWait fresh(&view);
    // `stale` was dropped with the pop-ups, so ending it must not close the dialog that `fresh`
    // holds.
    stale.end();
    // No time has passed since `fresh` began, so isOpen() is already true before the 500 ms after
    // which the dialog shows.
    EXPECT_TRUE(LoadingDialog::of(&view).isOpen());
    fresh.end();
    EXPECT_FALSE(LoadingDialog::of(&view).isOpen());
}

TEST_F(DialogsTest, TheToastLeavesThreeSecondsAfterItOpenedWhateverItSaysByThen)
{
    showToast(&view, u"First"_s);
    ui.advance(2999ms);
    // A new message does not restart the three seconds: set at 2999 ms, it is gone 1 ms later. The
    // tap beneath does not dismiss it either.
    showToast(&view, u"Second"_s);
    ui.tap("Beneath");
    EXPECT_TRUE(ui.shows("Second"));
    ui.advance(1ms);
    EXPECT_FALSE(ui.shows("Second"));
}

} // namespace
} // namespace vz::test
