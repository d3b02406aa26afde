/*
 * Drives the inspection screens and checks when committed entries reach the store, how often they
 * are written, and what the user is told. The first group of tests counts writes with a database
 * trigger and provokes failures with scoped faults. The second group runs the application in a
 * forked child, kills it right after the work, and reads the store again from a new start in the
 * parent. Both rest on one distinction: a commit changes the inspection in memory at once, while
 * the save follows when the event loop is reached again. The parent may therefore start its own
 * application only after the child has ended.
 */
#include "InspectionFixture.h"
#include "features/inspection/services/DetailsView.h"
#include "model/templates/InspectionDetail.h"
#include "platform/Workers.h"
#include "shell/InspectionEvents.h"
#include "store/pictures/PictureUtils.h"
#include "store/sql/DZDBConnection.h"
#include "store/sql/Transactions.h"
#include "support/Faults.h"
#include "support/store/TestStore.h"
#include "ui/navigation/TabbedViewNavigator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace vz::test {
namespace {

/// The tap on Save, and one return to the event loop; throws unless the details are called saved by then.
void tapSaveUntilCalledSaved(UiDriver& ui)
{
    // Invoking the signal directly leaves the return to the event loop to the next line, so
    // exactly one pass separates the tap from the check.
    QMetaObject::invokeMethod(&ui.find("addDetailsButton"), "clicked");
    processEvents();
    // In a forked child the exception ends the process with a failure code instead of SIGKILL, and
    // that is how the parent learns of it.
    if (!ui.shows(Texts::get(u"air.prompt.InspectionDetailsSaved"_s)))
        throw DriverError(u"The details were not called saved"_s);
}

using namespace std::chrono_literals;

// Finds a service's row by its shown name. Controls such as "OK" or "detailsButton" carry the same
// object name in each row, so callers search for them below the row returned here.
QQuickItem& rowOf(UiDriver& ui, const demo::Named& service)
{
    for (QQuickItem* row : ui.findAll("serviceRow")) {
        if (row->property("name") == service.name)
            return *row;
    }
    throw DriverError(u"There is no row for "_s + service.name);
}

// Matches on the ID of the job template service, not on the name, which serves only the error
// text. It works on an inspection in memory as well as on one loaded from the store.
Ref<ServiceBase> serviceOf(const Inspection& inspection, const demo::Named& service)
{
    const auto found =
        inspection.serviceList().find([&](const auto& s) { return s->jobTemplateServiceID() == service.id; });
    if (!found)
        throw DriverError(u"There is no service "_s + service.name);
    return found;
}

// Counts saves in the database itself, so a test sees writes that really happened and not calls
// that asked for one. Entries are set through the model, and the commits go through the screen.
class CommitSavingTest : public InspectionFixture {
protected:
    // The inspection is begun before the table and trigger exist, so whatever starting it wrote is
    // not counted and saves() begins at 0.
    CommitSavingTest()
    {
        begin(demo::birchStreet);
        WriteTransaction counting;
        counting.execute(u"CREATE TABLE savesSeen (inspectionid)"_s);
        // The trigger fires once per updated row when the UPDATE names completedDate, even if the
        // value stays the same. An INSERT of an inspection is not counted. The row in savesSeen
        // belongs to the same transaction as the save, so a save that is rolled back leaves no
        // count behind.
        counting.execute(uR"(CREATE TRIGGER countSaves AFTER UPDATE OF completedDate ON inspection
                             BEGIN INSERT INTO savesSeen VALUES (new.inspectionid); END)"_s);
        // An ASSERT cannot stand in a constructor because it returns from the function, hence
        // EXPECT.
        EXPECT_TRUE(counting.commit());
    }

    // The total since the constructor ran. Tests compare it with 0 or with a value they took just
    // before the step of interest.
    static int saves() { return TestStore::countRows(u"savesSeen"_s); }
    View& activeTab() { return *static_cast<TabbedViewNavigator&>(ui.find("tabbedViewNavigator")).activeView(); }
    // Writes into the entry that is not yet committed, past the text fields, so no change of focus
    // can cause a save. The service is given by its index in the list.
    void setPendingNotes(int service, const QString& notes) const
    {
        inspection->serviceList().at(service)->currentDetail()->setNotes(notes);
    }
    // Loads the inspection afresh on each call, so it cannot be satisfied by what is only in
    // memory. It reads the last committed entry, and stored() throws unless exactly one inspection
    // is saved.
    static QString storedNotes(int service) { return stored()->serviceList().at(service)->details().last()->notes(); }
};

TEST_F(CommitSavingTest, TheCommitsOfOneEventAreSavedOnceWhenItIsOver)
{
    // Finding an item runs the event loop, so this does it first.
    View& servicesScreen = activeTab();
    QQuickItem& addButton = ui.find("addDetailsButton");

    setPendingNotes(0, u"Sticky"_s);
    QMetaObject::invokeMethod(&addButton, "clicked"); // What a tap does, short of returning to the event loop.
    // The entry has already moved into the committed ones although nothing is written yet: commit
    // and save are separate steps.
    EXPECT_EQ(inspection->serviceList().first()->details().size(), 1);
    EXPECT_EQ(saves(), 0) << "The tap returns before the save";

    setPendingNotes(1, u"Dusty"_s);
    // Together with the tap above, three commits are now requested within one event, two of them
    // with entries pending. The count of 1 below shows that they share a single write, and the two
    // stored notes show that neither entry is lost in it.
    servicesScreen.dispatch(AddDetails{.withMessage = true});
    servicesScreen.dispatch(AddDetails{});
    ui.settle();
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(storedNotes(0), u"Sticky"_s);
    EXPECT_EQ(storedNotes(1), u"Dusty"_s);
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionDetailsSaved")));

    setPendingNotes(0, u"Still sticky"_s);
    // Leaving the Services tab commits the pending entry without a tap on the button, which
    // accounts for the second save.
    ui.tap("summaryTab");
    EXPECT_EQ(saves(), 2);
    EXPECT_EQ(storedNotes(0), u"Still sticky"_s);
    // Walks through the tabs with nothing pending and then taps Save. The count must stay at 2,
    // yet the user still reads that the details are saved, since they are all on the disk.
    ui.tap("servicesTab");
    ui.tap("notesTab");
    ui.tap("servicesTab");
    ui.tap("addDetailsButton");
    EXPECT_EQ(saves(), 2) << "Nothing was committed";
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionDetailsSaved")));
}

TEST_F(CommitSavingTest, LeavingATextFieldOrATabThatChangedTheInspectionSavesItOnce)
{
    ui.tap("notesTab");
    // Taken after the Notes tab is open, so a save caused by leaving Services would not disturb
    // the counts that follow.
    int expected = saves();
    ui.type("clientNotes", u"Gate left open"_s);
    EXPECT_EQ(saves(), expected) << "Typing saves nothing";
    // Typing into the second field takes the focus from the first, and it is clientNotes that this
    // step saves. The text just typed into planOfAction is still unsaved here.
    ui.type("planOfAction", u"Lock it"_s);
    EXPECT_EQ(saves(), ++expected);
    EXPECT_EQ(stored()->clientNotes(), u"Gate left open"_s);
    // Tapping a label takes the focus out of planOfAction without entering another text field.
    ui.tap(text("air.inspection.PlanOfAction"));
    EXPECT_EQ(saves(), ++expected);
    EXPECT_EQ(stored()->planOfAction(), u"Lock it"_s);

    // Enters and leaves a field without typing and then changes tabs twice. Neither kind of
    // leaving may write when the inspection is unchanged.
    ui.tap("clientNotes");
    ui.tap(text("air.inspection.PlanOfAction"));
    ui.tap("summaryTab");
    ui.tap("signoffTab");
    EXPECT_EQ(saves(), expected) << "Nothing changed";
    ui.type("firstName", u"Elena"_s);
    // The tap leaves the text field and the tab in one go. Each of the two asks for a save, and
    // the count may rise by one only.
    ui.tap("summaryTab");
    EXPECT_EQ(saves(), ++expected) << "Once for the field and the tab";
    EXPECT_EQ(stored()->signoffName()->firstName(), u"Elena"_s);
    ui.tap("servicesTab");
    ui.tap("notesTab");
    EXPECT_EQ(saves(), expected);
}

TEST_F(CommitSavingTest, ACommitThatCannotBeSavedSaysSoInsteadOfSaved)
{
    setPendingNotes(0, u"Sticky"_s);
    {
        // The disk counts as full until the end of this block, so the tap must run its save inside
        // it.
        const FullDisk fullDisk;
        ui.tap("addDetailsButton");
    }
    EXPECT_TRUE(ui.shows(text("air.error.InspectionInProgressNotSaved")));
    EXPECT_FALSE(ui.shows(text("air.prompt.InspectionDetailsSaved")));
    // The failed save does not undo the commit: the entry stays among the committed ones in memory
    // and waits for a later save.
    EXPECT_EQ(inspection->serviceList().first()->details().size(), 1);

    // Closes the first message, so that the checks of the next attempt cannot be met by what this
    // one showed.
    ui.stage().closeAllPopUps();
    ui.settle();
    {
        // Another program that holds the store: no word of space.
        DZDBConnection other({QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH)},
                             DZDBConnection::Mode::KeepJournal);
        // A false result means that the transaction was opened. From here until `other` goes at
        // the end of the block, the application's own write is refused because the store is in
        // use.
        ASSERT_FALSE(other.begin());
        ui.tap("addDetailsButton");
        // The message is made of two texts, the general failure and its cause, joined by a space.
        EXPECT_TRUE(ui.shows(Texts::get(u"air.error.InspectionNotSaved"_s) + u' '
                             + Texts::get(u"air.error.WriteRefusedInUse"_s)));
        EXPECT_FALSE(ui.shows(text("air.prompt.InspectionDetailsSaved")));
    }
    ui.stage().closeAllPopUps();
    ui.settle();
    // Two failed attempts have left no trace in the count, so the 1 expected below belongs to the
    // third tap alone.
    EXPECT_EQ(saves(), 0);

    // No entry is pending any more, so a save that depended on new commits would write nothing
    // here and still call the details saved.
    ui.tap("addDetailsButton");
    EXPECT_EQ(saves(), 1) << "Nothing was pending, but the commit was not yet on the disk";
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionDetailsSaved")));
    EXPECT_EQ(storedNotes(0), u"Sticky"_s);
}

TEST_F(CommitSavingTest, ACommitThatCannotBeCompressedSaysWhyAndTheApplicationGoesOn)
{
    setPendingNotes(0, u"Sticky"_s);
    {
        // Makes compression fail for lack of memory while it lives. The failure must arrive as a
        // message on the screen and not end the process.
        const ZlibWithoutMemory shortage;
        ui.tap("addDetailsButton");
    }
    EXPECT_TRUE(ui.shows(text("air.error.InspectionNotSaved") + u' ' + text("air.error.WriteRefusedOutOfMemory")));
    EXPECT_FALSE(ui.shows(text("air.prompt.InspectionDetailsSaved")));
    EXPECT_EQ(saves(), 0);

    ui.stage().closeAllPopUps();
    ui.settle();
    // Memory is available again and the entry is already committed, so this tap has to write what
    // the failed one left behind.
    ui.tap("addDetailsButton");
    EXPECT_EQ(saves(), 1);
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionDetailsSaved")));
    EXPECT_EQ(storedNotes(0), u"Sticky"_s);
}

TEST_F(CommitSavingTest, AChangedEntryThatCouldNotBeSavedIsSavedBeforeDetailsAreCalledSaved)
{
    using demo::emptyBins;
    // Gives the service one committed and saved entry first. The rest of the test changes that
    // entry, which is a different path from committing a pending one.
    ui.tap(ui.find("OK", &rowOf(ui, emptyBins)));
    ui.tap("addDetailsButton");
    ui.tap(ui.find("detailsButton", &rowOf(ui, emptyBins)));
    {
        const FullDisk fullDisk;
        app().navigator().findChild<DetailsView*>()->rate(0, 2);
        // Lets the save run while the disk is still full. Without it the write would happen after
        // the block and succeed.
        ui.settle();
    }
    // Allows for exactly one more save across going back and tapping the button, whichever of the
    // two does the writing.
    const int expected = saves() + 1;
    ui.back();

    ui.tap("addDetailsButton");
    EXPECT_EQ(saves(), expected);
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionDetailsSaved")));
    EXPECT_EQ(serviceOf(*stored(), emptyBins)->details().first()->ratingID(), demo::unacceptable.id);
}

TEST_F(CommitSavingTest, EachChangeOfACommittedEntryIsSavedOnceWhenItsEventIsOver)
{
    using demo::emptyBins;
    // Commits two entries for the same service, rated differently, so that later steps can address
    // them as index 0 and 1.
    ui.tap(ui.find("OK", &rowOf(ui, emptyBins)));
    ui.tap("addDetailsButton");
    ui.tap(ui.find("NW", &rowOf(ui, emptyBins)));
    ui.tap("addDetailsButton");
    ui.tap(ui.find("detailsButton", &rowOf(ui, emptyBins)));
    auto& view = *app().navigator().findChild<DetailsView*>();
    // Looks the row up again on each use and keeps no reference to it, because the steps in
    // between change the list.
    const auto inEntry = [&](int index, const char* control) -> QQuickItem& {
        return ui.find(control, ui.findAll("detailRow").at(index));
    };
    const auto storedEntries = [] { return serviceOf(*stored(), emptyBins)->details(); };
    int expected = saves();

    view.rate(0, 2); // Two taps of one event, short of returning to the event loop.
    // A rating of -1 leaves the entry without one, as isRated() shows below. Both changes fall
    // into one event, so the count goes up by 1 and not by 2.
    view.rate(1, -1);
    EXPECT_EQ(saves(), expected) << "The tap returns before the save";
    ui.settle();
    EXPECT_EQ(saves(), ++expected);
    EXPECT_EQ(storedEntries().at(0)->ratingID(), demo::unacceptable.id);
    EXPECT_FALSE(storedEntries().at(1)->isRated());

    ui.tap(inEntry(1, "notesButton"));
    ui.type("notesInput", u"Full"_s);
    EXPECT_EQ(saves(), expected) << "Typing saves nothing";
    // Going back from the notes editor is what saves the text, once for the whole of it.
    ui.back();
    EXPECT_EQ(saves(), ++expected);
    EXPECT_EQ(storedEntries().at(1)->notes(), u"Full"_s);

    userPicks({photoFile()});
    ui.tap(inEntry(0, "cameraButton"));
    ui.tap(text("prompt.ChooseExisting"));
    EXPECT_EQ(saves(), ++expected);
    const QString added = storedEntries().at(0)->imageURL();
    EXPECT_TRUE(PictureUtils::isPictureInImagesDirectory(added));

    // The entry already has a picture now, so the camera button leads to a view whose menu offers
    // a new choice. The picture chosen there must replace the stored one, which the changed path
    // shows.
    userPicks({photoFile(u"other.jpg"_s)});
    ui.tap(inEntry(0, "cameraButton"));
    ui.tap("menuButton");
    ui.tap(text("air.prompt.SelectPhoto"));
    EXPECT_EQ(saves(), ++expected);
    EXPECT_NE(storedEntries().at(0)->imageURL(), added);
    ui.back();

    // Dragging the row 120 to the right brings up its delete button.
    ui.drag(*ui.findAll("detailRow").at(1), {120, 0});
    ui.tap("deleteButton");
    EXPECT_EQ(saves(), ++expected);
    ASSERT_EQ(storedEntries().size(), 1);
    // The remaining entry is the one rated unacceptable, so the dragged one was removed and not
    // its neighbour.
    EXPECT_EQ(storedEntries().first()->ratingID(), demo::unacceptable.id);
}

/// Each process starts the application for itself.
class CommitKillTest : public testing::Test, protected AppSurroundings {
protected:
    /// Runs `work` on the application in a forked process, which is then killed while the application runs. False
    /// when it ended in any other way, or hung.
    bool killedAfter(const std::function<void(RunningApp&)>& work)
    {
        QThreadPool::globalInstance()->waitForDone(); // Its threads would be missing in the child.
        // Nothing removes what the killed child leaves in the temporary folder, so it gets one that goes with this.
        const QTemporaryDir childTemp;
        const pid_t child = fork();
        if (child == 0) {
            // The child's temporary files then land in the folder the parent removes. It must be
            // set before the application starts.
            qputenv("TMPDIR", QFile::encodeName(childTemp.path()));
            const WorkerPool workers; // The parent's threads are missing here.
            try {
                // Uses the same device as the parent's later start, so both work on the same data
                // folder.
                RunningApp running(device, clock, FormFactor::Phone);
                work(running);
                // SIGKILL cannot be caught: no destructor runs and nothing is flushed on the way
                // out. It is raised while `running` is alive, so an orderly shutdown cannot do the
                // saving.
                raise(SIGKILL);
            } catch (const std::exception& error) {
                std::cerr << error.what() << std::endl;
            }
            // Skips destructors and exit handlers, so the child neither deletes childTemp nor goes
            // on with the parent's test run. Failed expectations in the child do not reach the
            // parent, so `work` has to throw to report a failure.
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        // Polls every 100 ms instead of blocking, so that a child that hangs can be given up after
        // about two minutes. An error from waitpid also ends the loop, with status still 0, which
        // counts as not killed.
        for (auto waited = 0ms; waitpid(child, &status, WNOHANG) == 0; waited += 100ms) {
            if (waited > 120s) {
                kill(child, SIGKILL);
                // Reaps the child so that no zombie remains. The function returns right after,
                // because this SIGKILL came from the parent and would pass for the expected one
                // below.
                waitpid(child, &status, 0);
                return false;
            }
            usleep(100'000);
        }
        // Any other signal, such as that of a crash, does not count as the planned end.
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// Starts an inspection at a location and rates its empty bins, which leaves the rating pending.
    static void rateEmptyBins(RunningApp& running)
    {
        running.signIn(demo::field);
        running.startInspection(demo::birchStreet);
        running.open(routes::inspection());
        running.ui.tap(running.ui.find("OK", &rowOf(running.ui, demo::emptyBins)));
    }

    /// The one saved inspection, as stored; none when there is not exactly one.
    static Ref<Inspection> theSavedInspection()
    {
        const auto saved = InspectionDAO().loadUnfinishedInspectionList(demo::field.personID);
        // Reports a wrong number at once but goes on, so the caller gets a null reference and must
        // check it.
        EXPECT_EQ(saved.size(), 1);
        return saved.size() == 1 ? InspectionDAO().loadInspection(saved.first()->id()) : nullptr;
    }

    /// The stored entries of the empty bins in the one saved inspection; none when there is not exactly one.
    static RefList<InspectionDetail> storedEntriesOfEmptyBins()
    {
        const auto saved = theSavedInspection();
        return saved ? serviceOf(*saved, demo::emptyBins)->details() : RefList<InspectionDetail>();
    }
};

TEST_F(CommitKillTest, WhatTheToastCallsSavedOutlivesAKillRightAfterIt)
{
    const bool wasKilled = killedAfter([](RunningApp& running) {
        UiDriver& ui = running.ui;
        // Leaves a rating, a note and a picture pending on one entry, so the single save has to
        // bring all three to the disk.
        rateEmptyBins(running);
        ui.tap(ui.find("notesButton", &rowOf(ui, demo::emptyBins)));
        ui.type("notesInput", u"Lid missing"_s);
        ui.back();
        running.userPicks({running.photoFile()});
        ui.tap(ui.find("cameraButton", &rowOf(ui, demo::emptyBins)));
        ui.tap(Texts::get(u"prompt.ChooseExisting"_s));

        tapSaveUntilCalledSaved(ui);
    });
    ASSERT_TRUE(wasKilled) << "The work failed before its end";

    // Starts again on the same device, so the entries are read as the next launch finds them.
    RunningApp next(device, clock, FormFactor::Phone);
    const auto entries = storedEntriesOfEmptyBins();
    ASSERT_EQ(entries.size(), 1);
    const auto entry = entries.first();
    EXPECT_EQ(entry->ratingID(), demo::meetsStandard.id);
    EXPECT_EQ(entry->notes(), u"Lid missing"_s);
    // The picture file must have survived as well, not only its path in the entry.
    EXPECT_TRUE(PictureUtils::isPictureInImagesDirectory(entry->imageURL()));
}

TEST_F(CommitKillTest, AChangedCommittedEntryOutlivesAKillRightAfterItsEvent)
{
    const bool wasKilled = killedAfter([](RunningApp& running) {
        UiDriver& ui = running.ui;
        rateEmptyBins(running);
        // Commits and saves the entry first, with the rating meetsStandard. Finding unacceptable
        // after the restart therefore proves that the later change was written.
        ui.tap("addDetailsButton");
        ui.tap(ui.find("detailsButton", &rowOf(ui, demo::emptyBins)));
        auto& view = *app().navigator().findChild<DetailsView*>();

        // The tap, and one return to the event loop.
        view.rate(0, 2);
        processEvents();
    });
    ASSERT_TRUE(wasKilled) << "The work failed before its end";

    RunningApp next(device, clock, FormFactor::Phone);
    const auto entries = storedEntriesOfEmptyBins();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first()->ratingID(), demo::unacceptable.id);
}

TEST_F(CommitKillTest, DetailsAreCalledSavedOnlyOnceAChangeThatNoLeavingSavedIsOnTheDisk)
{
    const bool wasKilled = killedAfter([&](RunningApp& running) {
        running.signIn(demo::field);
        running.startInspection(demo::birchStreet);
        running.open(routes::inspection());
        tapSaveUntilCalledSaved(running.ui);
        // Gives the first toast time to go, so that the second check cannot be met by it.
        running.ui.advance(5s);
        // A change that neither a commit nor leaving a field or a tab saves.
        AppData::getInstance().currentInspection()->setClientNotes(u"Gate left open"_s);
        tapSaveUntilCalledSaved(running.ui);
    });
    ASSERT_TRUE(wasKilled) << "The work failed before its end";

    RunningApp next(device, clock, FormFactor::Phone);
    const auto saved = theSavedInspection();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->clientNotes(), u"Gate left open"_s);
}

/// Work on a tab that no commit of entries touches, and what the stored inspection must hold of it.
struct TabWork {
    // Becomes part of the test's name, so it must be unique in the table and consist of letters,
    // digits or underscores.
    const char* name;
    const demo::Named* location;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*work)(UiDriver& ui);
    // Runs in the parent on the inspection loaded after the kill, where its expectations are
    // reported.
    void (*expectStored)(const Inspection& stored);
};

const TabWork tabWork[]{
    {"ClientNotes", &demo::birchStreet,
     [](UiDriver& ui) {
         ui.tap("notesTab");
         ui.type("clientNotes", u"Gate left open"_s);
     },
     [](const Inspection& stored) { EXPECT_EQ(stored.clientNotes(), u"Gate left open"_s); }},
    {"SignoffNames", &demo::birchStreet,
     [](UiDriver& ui) {
         ui.tap("signoffTab");
         ui.type("firstName", u"Elena"_s);
         ui.type("lastName", u"Marsh"_s);
     },
     [](const Inspection& stored) {
         EXPECT_EQ(stored.signoffName()->firstName(), u"Elena"_s);
         EXPECT_EQ(stored.signoffName()->lastName(), u"Marsh"_s);
     }},
    {"Answer", &demo::elmCourt,
     [](UiDriver& ui) {
         ui.tap("questionsTab");
         ui.tap(u"Clean but unlocked"_s);
     },
     [](const Inspection& stored) {
         // What is stored is the value behind the choice, not the label that was tapped.
         EXPECT_EQ(stored.customQuestionTemplates().first()->questions().first()->answer(), u"52012"_s);
     }},
};

// GoogleTest finds this by the type's namespace and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const TabWork& work, std::ostream* out)
{
    *out << work.name;
}

class TabWorkKillTest : public CommitKillTest, public testing::WithParamInterface<TabWork> {};

TEST_P(TabWorkKillTest, OutlivesAKillRightAfterDetailsAreCalledSaved)
{
    const TabWork& tab = GetParam();
    const bool wasKilled = killedAfter([&](RunningApp& running) {
        UiDriver& ui = running.ui;
        running.signIn(demo::field);
        running.startInspection(*tab.location);
        running.open(routes::inspection());
        tab.work(ui);
        // The save button is on the Services tab. Leaving the worked tab may already save the
        // work, and the test asks only that it is stored once the details are called saved.
        ui.tap("servicesTab");

        tapSaveUntilCalledSaved(ui);
    });
    ASSERT_TRUE(wasKilled) << "The work failed before its end";

    RunningApp next(device, clock, FormFactor::Phone);
    const auto saved = theSavedInspection();
    ASSERT_TRUE(saved);
    tab.expectStored(*saved);
}

// The empty prefix keeps the test names short: they end in the row's name, as in
// ".../ClientNotes".
INSTANTIATE_TEST_SUITE_P(, TabWorkKillTest, testing::ValuesIn(tabWork),
                         [](const testing::TestParamInfo<TabWork>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vz::test
