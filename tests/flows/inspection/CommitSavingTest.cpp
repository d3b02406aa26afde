#include "InspectionFixture.h"
#include "model/templates/InspectionDetail.h"
#include "shell/InspectionEvents.h"
#include "store/pictures/PictureUtils.h"
#include "store/sql/DZDBConnection.h"
#include "store/sql/Transactions.h"
#include "support/Faults.h"
#include "support/store/TestStore.h"
#include "ui/navigation/TabbedViewNavigator.h"

#include <QThreadPool>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace vz::test {
namespace {

using namespace std::chrono_literals;

class CommitSavingTest : public InspectionFixture {
protected:
    CommitSavingTest()
    {
        begin(demo::birchStreet);
        WriteTransaction counting;
        counting.execute(u"CREATE TABLE savesSeen (inspectionid)"_s);
        counting.execute(uR"(CREATE TRIGGER countSaves AFTER UPDATE OF completedDate ON inspection
                             BEGIN INSERT INTO savesSeen VALUES (new.inspectionid); END)"_s);
        EXPECT_TRUE(counting.commit());
    }

    static int saves() { return TestStore::countRows(u"savesSeen"_s); }
    View& activeTab() { return *static_cast<TabbedViewNavigator&>(ui.find("tabbedViewNavigator")).activeView(); }
    void setPendingNotes(int service, const QString& notes) const
    {
        inspection->serviceList().at(service)->currentDetail()->setNotes(notes);
    }
    static QString storedNotes(int service) { return stored()->serviceList().at(service)->details().last()->notes(); }
};

TEST_F(CommitSavingTest, TheCommitsOfOneEventAreSavedOnceWhenItIsOver)
{
    // Finding an item runs the event loop, so this does it first.
    View& servicesScreen = activeTab();
    QQuickItem& addButton = ui.find("addDetailsButton");

    setPendingNotes(0, u"Sticky"_s);
    QMetaObject::invokeMethod(&addButton, "clicked"); // What a tap does, short of returning to the event loop.
    EXPECT_EQ(inspection->serviceList().first()->details().size(), 1);
    EXPECT_EQ(saves(), 0) << "The tap returns before the save";

    setPendingNotes(1, u"Dusty"_s);
    servicesScreen.dispatch(AddDetails{.withMessage = true});
    servicesScreen.dispatch(AddDetails{});
    ui.settle();
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(storedNotes(0), u"Sticky"_s);
    EXPECT_EQ(storedNotes(1), u"Dusty"_s);
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionDetailsSaved")));

    setPendingNotes(0, u"Still sticky"_s);
    ui.tap("summaryTab");
    EXPECT_EQ(saves(), 2);
    EXPECT_EQ(storedNotes(0), u"Still sticky"_s);
    ui.tap("servicesTab");
    ui.tap("notesTab");
    ui.tap("servicesTab");
    ui.tap("addDetailsButton");
    EXPECT_EQ(saves(), 2) << "Nothing was committed";
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionDetailsSaved")));
}

TEST_F(CommitSavingTest, ACommitThatCannotBeSavedSaysSoInsteadOfSaved)
{
    setPendingNotes(0, u"Sticky"_s);
    {
        const FullDisk fullDisk;
        ui.tap("addDetailsButton");
    }
    EXPECT_TRUE(ui.shows(text("air.error.InspectionInProgressNotSaved")));
    EXPECT_FALSE(ui.shows(text("air.prompt.InspectionDetailsSaved")));
    EXPECT_EQ(inspection->serviceList().first()->details().size(), 1);

    ui.stage().closeAllPopUps();
    ui.settle();
    {
        // Another program that holds the store: no word of space.
        DZDBConnection other({QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH)},
                             DZDBConnection::Mode::KeepJournal);
        ASSERT_FALSE(other.begin());
        ui.tap("addDetailsButton");
        EXPECT_TRUE(ui.shows(Texts::get(u"air.error.InspectionNotSaved"_s) + u' '
                             + Texts::get(u"air.error.WriteRefusedInUse"_s)));
        EXPECT_FALSE(ui.shows(text("air.prompt.InspectionDetailsSaved")));
    }
    ui.stage().closeAllPopUps();
    ui.settle();
    EXPECT_EQ(saves(), 0);

    ui.tap("addDetailsButton");
    EXPECT_EQ(saves(), 1) << "Nothing was pending, but the commit was not yet on the disk";
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionDetailsSaved")));
    EXPECT_EQ(storedNotes(0), u"Sticky"_s);
}

/// Runs `work` in a forked process, which then kills itself. False when it ended in any other way, or hung.
bool killedAfter(const std::function<void()>& work)
{
    QThreadPool::globalInstance()->waitForDone(); // Its threads would be missing in the child.
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
            _exit(EXIT_FAILURE);
        }
        raise(SIGKILL);
    }
    int status = 0;
    for (auto waited = 0ms; waitpid(child, &status, WNOHANG) == 0; waited += 100ms) {
        if (waited > 120s) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        usleep(100'000);
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// Each process starts the application for itself.
class CommitKillTest : public testing::Test, protected AppSurroundings {
protected:
    static QQuickItem& rowOf(UiDriver& ui, const demo::Named& service)
    {
        for (QQuickItem* row : ui.findAll("serviceRow")) {
            if (row->property("name") == service.name)
                return *row;
        }
        throw DriverError(u"There is no row for "_s + service.name);
    }
};

TEST_F(CommitKillTest, WhatTheToastCallsSavedOutlivesAKillRightAfterIt)
{
    const bool wasKilled = killedAfter([this] {
        RunningApp running(device, clock, FormFactor::Phone);
        UiDriver& ui = running.ui;
        running.signIn(demo::field);
        running.startInspection(demo::birchStreet);
        running.open(routes::inspection());
        ui.tap(ui.find("OK", &rowOf(ui, demo::emptyBins)));
        ui.tap(ui.find("notesButton", &rowOf(ui, demo::emptyBins)));
        ui.type("notesInput", u"Lid missing"_s);
        ui.back();
        running.userPicks({running.photoFile()});
        ui.tap(ui.find("cameraButton", &rowOf(ui, demo::emptyBins)));
        ui.tap(Texts::get(u"prompt.ChooseExisting"_s));

        // The tap, and one return to the event loop.
        QMetaObject::invokeMethod(&ui.find("addDetailsButton"), "clicked");
        processEvents();
        if (!ui.shows(Texts::get(u"air.prompt.InspectionDetailsSaved"_s)))
            throw DriverError(u"The details were not called saved"_s);
    });
    ASSERT_TRUE(wasKilled) << "The work failed before its end";

    RunningApp next(device, clock, FormFactor::Phone);
    const auto saved = InspectionDAO().loadUnfinishedInspectionList(demo::field.personID);
    ASSERT_EQ(saved.size(), 1);
    const auto service = InspectionDAO().loadInspection(saved.first()->id())->serviceList().find([](const auto& s) {
        return s->jobTemplateServiceID() == demo::emptyBins.id;
    });
    ASSERT_TRUE(service);
    ASSERT_EQ(service->details().size(), 1);
    const auto entry = service->details().first();
    EXPECT_EQ(entry->ratingID(), demo::meetsStandard.id);
    EXPECT_EQ(entry->notes(), u"Lid missing"_s);
    EXPECT_TRUE(PictureUtils::isPictureInImagesDirectory(entry->imageURL()));
}

} // namespace
} // namespace vz::test
