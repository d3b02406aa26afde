/*
 * Drives the running application out of an unfinished inspection in different ways and checks what
 * the store then holds. The fixture signs in, starts an inspection and opens a small screen with a
 * home button and a notes field. Tests edit the inspection in memory, leave or advance the time,
 * and read a separate copy back through the DAO. Refused saves are provoked by objects that live
 * for one scope, so the end of the scope is the moment from which a later save can succeed.
 */
#include "ShellFixture.h"
#include "model/Constants.h"
#include "model/inspection/Inspection.h"
#include "store/InspectionDAO.h"
#include "store/sql/DZDBConnection.h"
#include "support/Faults.h"
#include "ui/navigation/TypedText.h"

namespace vz::test {
namespace {

class Autosaving : public ShellFixture {
protected:
    Autosaving()
    {
        signIn(demo::field);
        begin();
    }

    // Also called again after a way out, as leaving ends the work on the old inspection. It
    // replaces the member, so savedNotes() then asks for the new one.
    void begin()
    {
        inspection = startInspection(demo::birchStreet);
        defineScreen(routes::inspection, R"(actionBar: ActionBar { actions: HomeButton {} }
                                            TextInputField { objectName: "notes" })");
        open(routes::inspection());
    }

    // An inspection without a stored copy gives a null string, so a comparison with expected text
    // fails instead of crashing.
    QString savedNotes() const
    {
        const auto saved = dao.loadInspection(inspection->id());
        return saved ? saved->notes() : QString();
    }

    // Takes the user's way through the confirmation dialog. Tests of a forced logout call
    // confirmLogout() directly, which skips that dialog.
    void logOut()
    {
        app().logOut();
        ui.tap("okButton");
    }

    const InspectionDAO dao{};
    Ref<Inspection> inspection;
};

TEST_F(Autosaving, StoresPendingAndTypedWorkEveryMinuteWithoutDisturbingIt)
{
    const auto service = inspection->serviceList().first();
    service->currentDetail()->setNotes(u"Sticky"_s);
    QQuickItem& field = ui.find("notes");
    // Plays the part of a real screen, which hands over text still being typed when asked. Without
    // it the words would stay in the field and miss the save.
    addEventListener<TypedTextWanted>(&field, [&] { inspection->setNotes(field.property("text").toString()); });
    ui.type("notes", u"Half a sen"_s);

    // 59 s and then 1 s close in on the interval from both sides: no row before the minute is up,
    // one as soon as it is.
    ui.advance(59s);
    EXPECT_FALSE(dao.loadInspection(inspection->id()));
    ui.advance(1s);

    const auto saved = dao.loadInspection(inspection->id());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->notes(), u"Half a sen"_s);
    EXPECT_EQ(saved->completedDate(), clock.now());
    ASSERT_EQ(saved->serviceList().first()->details().size(), 1);
    EXPECT_EQ(saved->serviceList().first()->details().first()->notes(), u"Sticky"_s);
    // The pending detail goes into the saved copy only. The live service must not take it over
    // while the user is still editing it.
    EXPECT_TRUE(service->details().isEmpty());
    EXPECT_TRUE(field.hasActiveFocus());
}

TEST_F(Autosaving, ComesBeforeEveryWayOut)
{
    const std::pair<QString, std::function<void()>> waysOut[] = {
        {u"background"_s, [&] { emit device.deactivated(); }},
        {u"home"_s, [&] { ui.tap("homeButton"); }},
        {u"link"_s, [&] { emit device.invoked(u"derurederar://7"_s); }},
        {u"quit"_s, [&] { restart(); }},
        {u"logout"_s, [&] { logOut(); }},
        {u"forced logout"_s, [&] { app().confirmLogout(); }},
    };
    defineScreen(routes::messageDetails);
    for (const auto& [name, leave] : waysOut) {
        // The notes carry the name of the way out, so text saved in an earlier round cannot pass
        // for this one.
        inspection->setNotes(name);
        leave();
        // Read before the interface settles: the save has to be readable as soon as the way out
        // returns.
        EXPECT_EQ(savedNotes(), name);
        ui.settle();
        if (!app().isLoggedIn())
            signIn(demo::field);
        begin();
    }
}

TEST_F(Autosaving, ThatFailsKeepsTheUserWithTheInspection)
{
    const std::function<void()> waysOut[] = {
        [&] { ui.tap("homeButton"); },
        [&] { emit device.invoked(u"derurederar://7"_s); },
        [&] { logOut(); },
        [&] { ui.stage().close(); },
    };
    for (const auto& leave : waysOut) {
        {
            const FullDisk fullDisk;
            leave();
        }
        EXPECT_TRUE(ui.shows(text("air.error.InspectionInProgressNotSaved")));
        ui.tap("okButton");
        EXPECT_TRUE(ui.stage().isVisible() && app().isShowing(routes::inspection));
        EXPECT_EQ(appData().currentInspection(), inspection);
        // The link was turned down with the rest, so its work order must not be left loading.
        EXPECT_FALSE(app().notifiedWorkOrders().isLoadingMessage());
    }
}

TEST_F(Autosaving, ThatFailsAtAForcedLogoutIsMadeUpForLater)
{
    inspection->setNotes(u"An hour's work"_s);
    {
        const FullDisk fullDisk;
        app().confirmLogout();
        // Lets the write be refused while the disk is still full. Left pending, it could run after
        // the scope and succeed.
        waitForWrites();
    }
    EXPECT_FALSE(app().isLoggedIn());
    EXPECT_TRUE(ui.shows(text("air.error.InspectionNotSavedAtLogout")));
    ui.advance(Autosave::interval);
    EXPECT_EQ(savedNotes(), u"An hour's work"_s);
}

TEST_F(Autosaving, ThatFailsAtAForcedLogoutNamesItsCauseUntilItIsMadeUpFor)
{
    const QString held = text("air.error.InspectionNotSavedYet") + u' ' + text("air.error.WriteRefusedInUse");
    inspection->setNotes(u"An hour's work"_s);
    {
        // Another program that holds the store: no word of space.
        DZDBConnection other({QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH)},
                             DZDBConnection::Mode::KeepJournal);
        // begin() returns something true on failure, so false means that the other connection now
        // holds its transaction.
        ASSERT_FALSE(other.begin());
        app().confirmLogout();
        EXPECT_TRUE(ui.shows(held));
        ui.tap("okButton");

        ui.stage().close();
        EXPECT_TRUE(ui.stage().isVisible());
        // The first message was dismissed, so this one was raised by the attempt to close.
        EXPECT_TRUE(ui.shows(held));
        ui.tap("okButton");
    }
    ui.advance(Autosave::interval);
    EXPECT_EQ(savedNotes(), u"An hour's work"_s);
}

TEST_F(Autosaving, ThatFailsAtAForcedLogoutIsMadeUpForEvenWithoutARow)
{
    {
        const FullDisk fullDisk;
        // Started on the full disk, this inspection gets no id. The retry therefore has to create
        // its row, and the test has to find it through the user's list.
        startInspection(demo::birchStreet)->setNotes(u"An hour's work"_s);
        ASSERT_TRUE(appData().currentInspection()->id().isNull());
        app().confirmLogout();
        waitForWrites();
    }
    ui.advance(Autosave::interval);
    const auto saved = dao.loadUnfinishedInspectionList(demo::field.personID);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(dao.loadInspection(saved.first()->id())->notes(), u"An hour's work"_s);
}

TEST_F(Autosaving, ThatStillFailsHoldsTheWindowOpenAndWinsOverTheStoredCopy)
{
    ASSERT_TRUE(app().saveBeforeLeaving());
    inspection->setNotes(u"An hour's work"_s);
    {
        const FullDisk fullDisk;
        app().confirmLogout();
        waitForWrites();
        ui.settle();
        ui.tap("okButton");

        ui.stage().close();
        EXPECT_TRUE(ui.stage().isVisible());
        // Brings back the older stored copy, as reopening the inspection would. The unsaved notes
        // must replace the ones it was loaded with.
        appData().setCurrentInspection(dao.loadInspection(inspection->id()));
    }
    EXPECT_TRUE(ui.shows(text("air.error.InspectionNotSavedAtLogout")));
    ASSERT_EQ(appData().currentInspection()->notes(), u"An hour's work"_s);
    appData().currentInspection()->setNotes(u"And more"_s);
    ASSERT_TRUE(dao.saveInspection(appData().currentInspection()));
    appData().clearInspection();
    // The newer save has settled the matter. A retry that still ran would put "An hour's work"
    // back over "And more".
    ui.advance(Autosave::interval);
    EXPECT_EQ(savedNotes(), u"And more"_s);
}

TEST_F(Autosaving, LeavesAQueuedOrDeletedInspectionAloneAndDoesNotHoldTheUserForIt)
{
    ASSERT_TRUE(dao.saveInspection(inspection, true));
    // Leaving is allowed, yet the inspection stays in the finished list: an autosave must not turn
    // queued work back into unfinished work.
    EXPECT_TRUE(app().saveBeforeLeaving());
    EXPECT_EQ(dao.loadFinishedInspectionList(demo::field.personID).size(), 1);

    dao.deleteNotUploadedInspection(inspection->id());
    waitForWrites();
    // The object is still current in memory although its row is gone, and going home must not
    // write it anew.
    ui.tap("homeButton");
    EXPECT_TRUE(app().isShowing(routes::serviceLocationList));
    EXPECT_FALSE(appData().currentServiceLocation());
    EXPECT_TRUE(dao.loadUnfinishedInspectionList(demo::field.personID).isEmpty());
}

} // namespace
} // namespace vz::test
