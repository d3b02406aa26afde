/*
 * Starts the application over data folders in different conditions and checks what it shows, keeps
 * and cleans up. Tests prepare the folder in the callback of restart(), which runs while no
 * application is up, and then look at the interface of the new start. Rival users of the store are
 * played by a second connection, and a crash in mid-delete by a forked process that kills itself.
 * The last test needs no application and checks the screen stacks as plain functions of roles and
 * device class.
 */
#include "model/Constants.h"
#include "model/inspection/Inspection.h"
#include "model/people/CurrentUser.h"
#include "platform/Workers.h"
#include "platform/desktop/DataFolderClaim.h"
#include "platform/extensions/iOSUtils.h"
#include "platform/storage/DurableFile.h"
#include "store/InspectionDAO.h"
#include "store/inspections/Snapshot.h"
#include "store/sql/DZDBConnection.h"
#include "support/ScriptedExtension.h"
#include "support/app/AppFixture.h"
#include "support/store/TestStore.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vz::test {
namespace {

using StartUp = AppFixture;

TEST_F(StartUp, StopsAtAStoreThatCannotBeOpenedAndLeavesItUntouched)
{
    // Neither SQLite nor the system says more of it than that it cannot be opened, unlike a damaged file.
    const QString file = QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH);
    // A link that points to itself can never be resolved, so opening it fails whatever the
    // permissions are.
    restart([&] { ASSERT_TRUE(QFile::remove(file) && QFile::link(file, file)); });

    EXPECT_TRUE(ui.shows(text("air.error.StoreCannotBeOpened")));
    // A link that arrives while the error is up must not get in the way of closing the
    // application.
    emit device.invoked(u"derurederar://7"_s);
    ui.tap("closeButton");
    EXPECT_FALSE(ui.stage().isVisible());
    // Looks at the folder between two runs: the link is as it was, and no copy marked as damaged
    // was set aside.
    restart([&] {
        EXPECT_EQ(QFileInfo(file).symLinkTarget(), file);
        EXPECT_EQ(QDir(device.dataFolder).entryList({u"*damaged*"_s}), QStringList());
    });
}

TEST_F(StartUp, AStoreThatAnotherProcessHoldsIsToldSoPromptlyAndLeftAlone)
{
    // Puts a user into the store, so that the last start can prove that its content survived.
    signIn(demo::field);
    const QString file = QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH);
    {
        // SQLite's locks keep a connection of this process out as they do one of another. One in exclusive mode keeps
        // out readers too, as another program that opens the file for itself does.
        DZDBConnection otherProcess({file}, DZDBConnection::Mode::Create);
        QElapsedTimer held;
        restart([&] {
            // Done while the application is down, since its own open connection would keep the
            // exclusive lock from being taken.
            ASSERT_FALSE(otherProcess.execute(QueuedStatement(u"PRAGMA locking_mode = EXCLUSIVE"_s)).failed());
            ASSERT_FALSE(otherProcess.begin());
            held.start();
        });
        // The start has left the event loop free meanwhile, which draws the splash.
        EXPECT_TRUE(app().isShowing(Route<>{"StartUpScreen"}));
        // Nothing is said at first, because the store may be let go of soon. A second later the
        // message is due.
        EXPECT_FALSE(ui.shows(text("air.error.StoreInUse")));
        ui.advance(1s);
        EXPECT_TRUE(ui.shows(text("air.error.StoreInUse")));
        // Measured in real time from the moment of the lock, so a start that blocks for long
        // inside SQLite fails here.
        EXPECT_LT(held.elapsed(), 2000);
    }
    restart();
    EXPECT_TRUE(app().isLoggedIn());
}

TEST_F(StartUp, AStoreThatAnotherProcessLetsGoOfSoonOpensWithTheLinkOfTheStart)
{
    signIn(demo::dispatch);
    const QString file = QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH);
    // Optional, so that the connection can be closed in the middle of the test.
    std::optional<DZDBConnection> otherProcess(std::in_place, DatabaseFile{file}, DZDBConnection::Mode::Create);
    restart([&] {
        ASSERT_FALSE(otherProcess->execute(QueuedStatement(u"PRAGMA locking_mode = EXCLUSIVE"_s)).failed());
        ASSERT_FALSE(otherProcess->begin());
    });
    // Comes while the store is still locked, so it has to be kept until the user has been loaded.
    emit device.invoked(u"derurederar://"_s + demo::ceilingLeak.id);
    ui.advance(300ms);
    // The lock goes after 300 ms, and the store has to be open 300 ms later. Both fall within the
    // second after which the test above expects the message.
    otherProcess.reset();
    ui.advance(300ms);

    ASSERT_TRUE(app().isLoggedIn());
    ui.waitUntil([] { return !app().notifiedWorkOrders().isLoadingMessage(); });
    ASSERT_TRUE(ui.shows("subjectHeading"));
    EXPECT_EQ(ui.textOf("subjectHeading"), demo::ceilingLeak.name);
}

TEST_F(StartUp, EveryFileOfTheDataFolderIsTheOwnersAlone)
{
    // Makes the claim's lock file exist, so that its permissions are checked along with the
    // others.
    DataFolderClaim claim(device.dataFolder);
    ASSERT_FALSE(claim.claim({}));
    // Opens the database to group and others while nothing runs; the next start has to take that
    // back.
    restart([&] { ASSERT_TRUE(::chmod(QFile::encodeName(device.dataFolder + "/database.db"_L1), 0644) == 0); });
    signIn(demo::field);
    QStringList files;
    for (QDirIterator each(device.dataFolder, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        // The comma steps the iterator first, as fileInfo() describes the entry that next() has
        // just passed.
        if (each.next(), each.fileInfo().permissions() & (QFile::ReadGroup | QFile::ReadOther))
            files.append(each.fileName());
    }
    EXPECT_EQ(files, QStringList());
    // An empty list would also come from files that were never made, so two that are easily missed
    // must exist.
    EXPECT_TRUE(QFile::exists(device.dataFolder + "/database.db-shm"_L1)
                && QFile::exists(device.dataFolder + "/instance.lock"_L1));
}

TEST_F(StartUp, TheStatusBarOfAnIPhoneIsDarkOnlyWhileNobodyIsSignedIn)
{
    // Set while the application is down, so that the new start already finds an iPhone.
    restart([&] {
        device.deviceFacts.system = DeviceFacts::System::IOS;
        device.deviceFacts.osDescription = u"iOS 16.1"_s;
    });
    ScriptedExtension utilities(device, iOSUtils::extensionID);
    // Takes the latest call without its first word: "name UIStatusBarStyleDefault" gives
    // "UIStatusBarStyleDefault". With no calls yet, the result is empty and the comparison fails.
    const auto style = [&] { return utilities.calls.value(utilities.calls.size() - 1).section(u' ', 1); };
    emit device.activated();
    EXPECT_EQ(style(), u"UIStatusBarStyleDefault"_s);
    signIn(demo::field);
    EXPECT_EQ(style(), u"UIStatusBarStyleLightContent"_s);
    app().confirmLogout();
    EXPECT_EQ(style(), u"UIStatusBarStyleDefault"_s);
}

TEST_F(StartUp, TheJumpToALocationMakesItCurrent)
{
    signIn(demo::manager);
    storeLocations();
    app().goToServiceLocationDetailView(demo::elmCourt.id, true);
    EXPECT_TRUE(app().isShowing(routes::serviceLocationDetail));
    EXPECT_EQ(appData().currentServiceLocation()->name(), demo::elmCourt.name);

    // An id that is not in the store leads to the dashboard and also clears the location chosen
    // before.
    app().goToServiceLocationDetailView(u"999999"_s);
    EXPECT_TRUE(app().isShowing(routes::dashboard));
    EXPECT_FALSE(appData().currentServiceLocation());
}

/// Each process starts the application for itself.
class KilledDelete : public testing::Test, protected AppSurroundings {
protected:
    /// Deletes the second of three stored inspections in a forked process, which is killed once the delete's rows are
    /// committed, before its snapshot goes. False when it ended in any other way.
    bool killedAfterTheRowsOfADelete()
    {
        QThreadPool::globalInstance()->waitForDone(); // Its threads would be missing in the child.
        // Belongs to the parent, which removes it afterwards. The killed child runs no destructors
        // and would leave its temporary files behind.
        const QTemporaryDir childTemp;
        const pid_t child = fork();
        if (child == 0) {
            qputenv("TMPDIR", QFile::encodeName(childTemp.path()));
            const WorkerPool workers; // The parent's threads are missing here.
            RunningApp running(device, clock, FormFactor::Phone);
            running.signIn(demo::field);
            for (const auto& [location, notes, isQueued] : stored)
                store(running, location, notes, isQueued);
            // A snapshot without an inspection row. The next start must clear away only what a
            // delete has left, not whatever seems to have no owner.
            PersistenceStore::current().setValue(u"insp90"_s, "nobody's");
            // Has to be on disk before the kill, or its later absence would say nothing about the
            // cleaning up.
            if (!PersistenceStore::current().flush())
                _exit(EXIT_FAILURE);
            const auto deleted = InspectionDAO().loadInspection(u"2"_s);
            InspectionDAO().deleteSavedInspection(*deleted);
            // The batches run in turn, while this thread, which would remove the snapshot, waits.
            Database::current().sqlRunner().runInBackground([] { raise(SIGKILL); });
            for (;;)
                pause();
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that gave up through _exit() or crashed with another signal gives false.
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // Runs in the child, where a failure has to end the process at once: _exit() skips the exit
    // handlers inherited from the parent. Clearing the inspection and waiting for the writes
    // finishes one before the next starts.
    static void store(RunningApp& running, const demo::Named& location, const char* notes, bool isQueued)
    {
        const auto inspection = running.startInspection(location);
        inspection->setNotes(QString::fromLatin1(notes));
        if (!InspectionDAO().saveInspection(inspection, isQueued))
            _exit(EXIT_FAILURE);
        AppData::getInstance().clearInspection();
        running.waitForWrites();
    }

    // The order matters: the inspections are stored in turn and get the ids 1, 2 and 3, by which
    // the tests address them.
    const struct {
        demo::Named location;
        const char* notes;
        bool isQueued;
    } stored[3] = {
        {demo::elmCourt, "saved", false}, {demo::birchStreet, "uploaded", true}, {demo::cedarClinic, "queued", true}};
};

TEST_F(KilledDelete, TheNextStartRemovesTheSnapshotThatItLeftAndNoOther)
{
    ASSERT_TRUE(killedAfterTheRowsOfADelete());
    // Without the leftover snapshot there would be nothing to clean up, and the checks below would
    // pass without proving anything.
    ASSERT_TRUE(QFile::exists(device.dataFolder + "/persistence/insp2.value"_L1))
        << "the kill came after the snapshot went";

    RunningApp next(device, clock, FormFactor::Phone);
    next.waitForWrites();
    EXPECT_FALSE(snapshot::exists(u"2"_s));
    EXPECT_EQ(TestStore::countRows(u"deletedSnapshot"_s), 0);
    EXPECT_EQ(InspectionDAO().loadInspection(u"1"_s)->notes(), u"saved"_s);
    EXPECT_EQ(InspectionDAO().loadInspection(u"3"_s)->notes(), u"queued"_s);
    // Two were queued and the second is deleted, which leaves the third. The first was saved
    // without being queued.
    EXPECT_EQ(InspectionDAO().loadFinishedInspectionList(demo::field.personID).size(), 1);
    EXPECT_EQ(PersistenceStore::current().value(u"insp90"_s), "nobody's");
}

// Cuts six characters off each name without looking at them: "InboxScreen" becomes "Inbox". A
// screen named otherwise would lose part of its own name.
QString namesOf(const Stack& stack)
{
    QStringList names;
    for (const Destination& destination : stack)
        names.append(destination.screen.chopped(int(strlen("Screen"))));
    return names.join(u' ');
}

TEST(Stacks, FollowTheRolesAndTheDeviceClass)
{
    using namespace Constants;
    const QString inspects = ROLE_ID_INSPECTIONS_EDIT;
    // With both roles the dashboard lies at the bottom; with one, that role's own screen is home.
    // A tablet has one screen where a phone stacks a list and its detail: "Inbox MessageDetails"
    // against "WorkOrder".
    const struct {
        QStringList roles;
        bool isTablet;
        const char* home;
        const char* toLocation;
        const char* toWorkOrder;
    } cases[] = {
        {{inspects, ROLE_ID_WORKORDER_VIEW},
         false,
         "Dashboard",
         "Dashboard ServiceLocationList ServiceLocationDetail",
         "Dashboard Inbox MessageDetails"},
        {{inspects, ROLE_ID_WORKORDER_EDIT}, true, "Dashboard", "Dashboard ServiceLocation", "Dashboard WorkOrder"},
        {{inspects}, false, "ServiceLocationList", "ServiceLocationList ServiceLocationDetail", "MessageDetails"},
        {{inspects}, true, "ServiceLocation", "ServiceLocation", "WorkOrder"},
        {{ROLE_ID_WORKORDER_VIEW}, false, "Inbox", "Inbox", "Inbox MessageDetails"},
        {{ROLE_ID_WORKORDER_VIEW}, true, "WorkOrder", "WorkOrder", "WorkOrder"},
        {{ROLE_CLIENT_MESSAGEMODULE_VIEW}, false, "WorkOrderNew", "WorkOrderNew", "MessageDetails"},
    };
    for (const auto& each : cases) {
        Map<bool> roles;
        for (const QString& role : each.roles)
            roles.insert(role, true);
        // A new user for each case, so that no role carries over from the one before.
        const auto user = make<CurrentUser>();
        user->setRoles(roles);
        EXPECT_EQ(namesOf({homeViewOf(*user, each.isTablet)}), each.home);
        EXPECT_EQ(namesOf(stackToLocation(*user, each.isTablet, nullptr)), each.toLocation);
        EXPECT_EQ(namesOf(stackToWorkOrder(*user, each.isTablet, u"7"_s)), each.toWorkOrder);
    }
}

} // namespace
} // namespace vz::test
