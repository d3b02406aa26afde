/*
 * Covers the inspection screen as a whole: which tabs exist, when pending entries are committed,
 * what the closing dialog and completion do, and how failed saves, crashes and very long text are
 * handled. Most tests begin an inspection at a demo location picked for its content, act through
 * the driver, and then compare the inspection in memory with the one read back from the store.
 * Time is moved on by hand, which is how the autosave is made to run. Scoped faults and a changed
 * data folder stand in for a disk that refuses to write.
 */
#include "InspectionFixture.h"
#include "features/questions/QuestionRoutes.h"
#include "model/Constants.h"
#include "model/VZResourceManager.h"
#include "shell/InspectionEvents.h"
#include "support/Faults.h"
#include "ui/navigation/TabbedViewNavigator.h"

#include <QElapsedTimer>

namespace vz::test {
namespace {

using testing::ElementsAre;

class InspectionViewTest : public InspectionFixture {
protected:
    // The texts come in the order of the bar, so comparing the list checks the order of the tabs
    // as well.
    QStringList tabLabels() { return ui.texts(&ui.find("tabBar")); }
    View& activeTab() { return *static_cast<TabbedViewNavigator&>(ui.find("tabbedViewNavigator")).activeView(); }

    // Matches the beginning of the prompt only, so a display may add something after the question.
    // It throws when there is no match, which ends the test with the missing prompt named.
    QQuickItem& question(const QString& prompt)
    {
        for (QQuickItem* display : ui.findAll("questionDisplay")) {
            if (display->property("prompt").toString().startsWith(prompt))
                return *display;
        }
        throw DriverError(u"No question "_s + prompt);
    }
    Ref<JobTemplateService> firstService() const { return inspection->serviceList().first(); }

    template <typename Event>
    void tabSends(const Event& event)
    {
        // Sends the event from the open tab, as a control on it would, and then lets everything it
        // set off finish before the caller checks.
        activeTab().dispatch(event);
        ui.settle();
    }
};

TEST_F(InspectionViewTest, OnlyTabsWithContentExist)
{
    begin(demo::harborPoint);
    EXPECT_THAT(tabLabels(), ElementsAre("Services", "Questions", "Notes", "Summary", "Sign-off"));
    // Starts another inspection at a location without questions. The third location has questions
    // but no services, so each of these two tabs is seen to be absent once.
    begin(demo::birchStreet);
    EXPECT_THAT(tabLabels(), ElementsAre("Services", "Notes", "Summary", "Sign-off"));
    begin(demo::quarryRoad);
    EXPECT_THAT(tabLabels(), ElementsAre("Questions", "Notes", "Summary", "Sign-off"));
}

TEST_F(InspectionViewTest, PendingEntriesAreCommittedOnLeavingTheServicesTabAndBeforeTheFilterMoves)
{
    begin(demo::birchStreet);
    firstService()->currentDetail()->setNotes("Sticky");
    int committedWhenTold = 0;
    // Notes how many entries are committed at the moment the event arrives. The 1 expected below
    // shows that listeners are told after the commit and can read the new entry.
    activeTab().listen<DetailsAdded>([&] { committedWhenTold = firstService()->details().size(); });
    tabSends(AddDetails{.withMessage = true});
    EXPECT_EQ(committedWhenTold, 1);
    EXPECT_TRUE(ui.shows("Details saved"));
    tabSends(CloseToast{});
    EXPECT_FALSE(ui.shows("Details saved"));

    firstService()->currentDetail()->setNotes("Still sticky");
    ui.tap("summaryTab");
    EXPECT_EQ(firstService()->details().size(), 2);
    // This entry is set while the Summary tab is open. Moving from there to Notes must not commit
    // it, so the count stays at 2.
    firstService()->currentDetail()->setNotes("Not from here");
    ui.tap("notesTab");
    EXPECT_EQ(firstService()->details().size(), 2);
}

TEST_F(InspectionViewTest, AFailedSaveIsToldAndLeavesTheInspectionOpen)
{
    begin(demo::birchStreet);
    firstService()->currentDetail()->setNotes("Sticky");
    // Going back from the inspection opens the closing dialog, which holds the button for saving
    // it unfinished.
    ui.back();
    {
        const FullDisk fullDisk;
        ui.tap("saveUnfinishedButton");
    }
    EXPECT_TRUE(ui.shows(text("air.error.InspectionInProgressNotSaved")));
    // The screen still works on the very same object, so nothing entered is lost and the save can
    // be repeated.
    EXPECT_EQ(appData().currentInspection(), inspection);

    ui.tap("okButton");
    ui.back();
    // Puts time between the failed save and the next one. The completedDate checked below must
    // therefore be that of the save that succeeded.
    ui.advance(5s);
    ui.tap("saveUnfinishedButton");
    EXPECT_FALSE(app().isShowing(routes::inspection));
    EXPECT_EQ(stored()->serviceList().first()->details().first()->notes(), "Sticky");
    EXPECT_EQ(stored()->completedDate(), clock.now());
}

// A full disk from the start keeps even the row of the inspection from being written.
TEST_F(InspectionViewTest, ANewInspectionThatAFullDiskKeepsFromBeingStoredNamesTheCause)
{
    // Each row holds a name for the trace, the way of saving, and the message expected from it.
    // Uploading has a message of its own.
    const std::tuple<const char*, std::function<void()>, const char*> ways[] = {
        {"save", [&] { tabSends(AddDetails{.withMessage = true}); }, "air.error.InspectionInProgressNotSaved"},
        {"save for later", [&] { ui.back(), ui.tap("saveUnfinishedButton"); },
         "air.error.InspectionInProgressNotSaved"},
        {"complete and upload", [&] { ui.back(), ui.tap("saveForUploadButton"), ui.tap("partialButton"); },
         "air.error.InspectionNotStoredForUpload"},
    };
    // Has to run while the disk still takes writes, since begin() is called with the disk already
    // full.
    storeLocations();
    for (const auto& [name, save, message] : ways) {
        SCOPED_TRACE(name);
        {
            const FullDisk fullDisk;
            begin(demo::birchStreet);
            // A null ID means that the inspection has no row in the store, which is the state this
            // test is about.
            ASSERT_TRUE(inspection->id().isNull());
            firstService()->currentDetail()->setNotes("Sticky");
            save();
        }
        EXPECT_TRUE(ui.shows(text(message)));
        EXPECT_EQ(appData().currentInspection(), inspection);
        EXPECT_EQ(savedList().size(), 0);
        // The messages do not all close with the same button, so the one that is shown is tapped.
        ui.tap(ui.shows("okButton") ? "okButton" : "returnButton");
        // Drops the unsaved inspection so that the next way starts from nothing.
        appData().clearInspection();
    }
}

TEST_F(InspectionViewTest, AFileInPlaceOfTheFolderOfInspectionsIsNamedAsTheCause)
{
    begin(demo::birchStreet);
    const QString folder = device.dataFolder + "/persistence"_L1;
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // A plain file now has the folder's name, so the folder cannot be created again for as long as
    // the file is there.
    QFile obstacle(folder);
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    obstacle.close();

    ui.back();
    ui.tap("saveUnfinishedButton");
    EXPECT_TRUE(ui.shows(text("air.error.InspectionNotSaved") + u' ' + text("air.error.WriteRefusedNotAFolder")));
    EXPECT_EQ(appData().currentInspection(), inspection);

    ui.tap("okButton");
    // With the obstacle gone the same save goes through, without a restart and without beginning
    // the inspection again.
    ASSERT_TRUE(obstacle.remove());
    ui.back();
    ui.tap("saveUnfinishedButton");
    EXPECT_FALSE(app().isShowing(routes::inspection));
    EXPECT_EQ(savedList().size(), 1);
}

TEST_F(InspectionViewTest, TheCloseDialogShowsEachChoiceWholeInEveryLanguage)
{
    for (const char* language : {"en-US", "fr-CA", "es-ES", "pt-BR"}) {
        device.languageCode = QString::fromLatin1(language);
        // Applies the language just set on the device. The screen is opened afterwards, so its
        // texts are those of the new language.
        VZResourceManager::updateLocale();
        begin(demo::birchStreet);
        ui.back();
        ASSERT_TRUE(ui.shows("confirmPopUp"));
        for (const char* choice : {"saveUnfinishedButton", "saveForUploadButton", "deleteButton"}) {
            const QQuickItem& button = ui.find(choice);
            // The implicit width is what the label needs in full. Where it exceeds the real width,
            // the text would be cut short.
            EXPECT_LE(button.implicitWidth(), button.width()) << language << ' ' << choice;
        }
        ui.back();
    }
}

TEST_F(InspectionViewTest, DeletingAsksAgain)
{
    begin(demo::birchStreet);
    // Time for the autosave, so that there is a stored inspection whose deletion can be checked.
    ui.advance(60s);
    ui.back();
    ui.tap("deleteButton");
    ui.advance(200ms);
    ASSERT_TRUE(ui.shows("confirmDeleteButton"));
    // Going back from the second question returns to the first dialog with nothing deleted, which
    // is why "deleteButton" can be tapped again below.
    ui.back();
    EXPECT_FALSE(ui.shows("confirmDeleteButton"));
    EXPECT_EQ(savedList().size(), 1);

    ui.tap("deleteButton");
    ui.advance(200ms);
    ui.tap("confirmDeleteButton");
    waitForWrites();
    // Gives a late autosave the chance to run. If it were still active, it would put the deleted
    // inspection back into the store.
    ui.advance(60s);
    EXPECT_TRUE(savedList().isEmpty());
    EXPECT_FALSE(appData().currentInspection());
    EXPECT_FALSE(app().isShowing(routes::inspection));
}

TEST_F(InspectionViewTest, CompletingNeedsTheRequiredAnswersAndAsksOnMobileData)
{
    begin(demo::harborPoint);
    ui.tap("signoffTab");
    ui.tap("saveAndCompleteButton");
    EXPECT_TRUE(ui.shows(text("air.prompt.requiredQuestions")));
    // Dismissing the message opens the Questions tab, where the unanswered question is marked as
    // missing.
    ui.back();
    EXPECT_TRUE(activeTab().is(routes::customQuestions)) << "it leads to the questions";
    EXPECT_TRUE(question(u"Did you meet the client on site?"_s).property("missing").toBool());

    // The same check guards the second way to complete, through the closing dialog.
    ui.back();
    ui.tap("saveForUploadButton");
    EXPECT_TRUE(ui.shows(text("air.prompt.requiredQuestions")));
    ui.tap("okButton");
    ui.tap("Yes");
    ui.type("answerInput", "4");

    // On mobile data the upload is asked about first: Cancel stays in the inspection, OK goes on
    // to the upload.
    device.connection = ConnectionType::Mobile;
    ui.back();
    ui.tap("saveForUploadButton");
    ui.tap("cancelButton");
    EXPECT_TRUE(app().isShowing(routes::inspection));
    ui.back();
    ui.tap("saveForUploadButton");
    ui.tap("okButton");
    EXPECT_TRUE(app().isShowing(routes::inspectionUpload));
    ui.back();

    device.connection = ConnectionType::Unmetered;
    ui.tap("signoffTab");
    ui.tap("saveAndCompleteButton");
    // From the Sign-off tab the upload opens within the navigator and hides the tab bar, whereas
    // from the closing dialog it is a screen of its own. Going back must bring the bar and the
    // button back.
    EXPECT_TRUE(activeTab().is(routes::inspectionUpload));
    EXPECT_FALSE(ui.shows("tabBar"));
    ui.back();
    EXPECT_TRUE(ui.shows("saveAndCompleteButton") && ui.shows("tabBar"));
}

TEST_F(InspectionViewTest, CompletingNamesTheAnswersThatWillNotBeSentAndLeadsBackToThem)
{
    const QString shiftLead = u"Who was the shift lead?"_s;
    begin(demo::harborPoint);
    ui.tap("questionsTab");
    ui.tap("Yes");
    ui.type(ui.find("answerInput", &question(u"How many of the crew were on duty?"_s)), u"4"_s);
    // A single letter is accepted by the field but will not be sent, which is what the dialog has
    // to point out.
    ui.type(ui.find("answerInput", &question(shiftLead)), u"J"_s);

    ui.tap("signoffTab");
    ui.tap("saveAndCompleteButton");
    EXPECT_TRUE(ui.shows(text("air.inspection.AnswersNotSentHint")));
    // Exactly one bullet and one prompt: the questions answered properly are not listed.
    EXPECT_THAT(ui.texts(&ui.find("dialogItems")), testing::ElementsAre(u"\u2022"_s, shiftLead));
    ui.tap("cancelButton");
    EXPECT_TRUE(activeTab().is(routes::customQuestions));
    EXPECT_TRUE(question(shiftLead).property("missing").toBool());

    ui.tap("signoffTab");
    // Unlike a missing required answer, this one does not block completion. OK goes on to the
    // upload with the answer unchanged.
    ui.tap("saveAndCompleteButton");
    ui.tap("okButton");
    EXPECT_TRUE(activeTab().is(routes::inspectionUpload));
}

TEST_F(InspectionViewTest, ClearingTheInspectionUnderLiveTabsHarmsNothing)
{
    begin(demo::harborPoint);
    const auto visitEveryTab = [this] {
        for (const char* tab : {"questionsTab", "notesTab", "summaryTab", "signoffTab", "servicesTab"})
            ui.tap(tab);
    };
    // Opens each tab once beforehand, so that they all exist when the inspection is taken away.
    visitEveryTab();
    appData().clearInspection();
    // Drops the test's own reference too, which could otherwise keep the inspection alive behind
    // the tabs.
    inspection.reset();
    visitEveryTab();
    ui.back();
    ui.tap("saveUnfinishedButton");
    EXPECT_FALSE(app().isShowing(routes::inspection));

    // Without a current inspection the route must not lead to the screen at all.
    open(routes::inspection());
    EXPECT_FALSE(app().isShowing(routes::inspection));
}

TEST_F(InspectionViewTest, TextStillBeingTypedSurvivesACrashAfterTheAutosave)
{
    begin(demo::birchStreet);
    ui.tap("notesTab");
    ui.type("clientNotes", "Gone again");
    // Typed and then cleared, the field must be stored as empty and not as null. The null notes()
    // at the end are the contrast: that field was not touched.
    ui.type("clientNotes", "");
    ui.type("planOfAction", "Half a sen");
    ui.advance(60s);
    EXPECT_EQ(stored()->planOfAction(), "Half a sen");

    ui.tap("signoffTab");
    ui.type("passwordInput", "demo");
    // Going to the background has to save the password although its field was not left. The
    // process is killed directly afterwards, with no time for an autosave.
    emit device.deactivated();
    killAndRestart();
    EXPECT_EQ(stored()->signoffPassword(), "fe9d483299598c8a8a7727714d57daa4");
    EXPECT_TRUE(stored()->clientNotes().isEmpty() && !stored()->clientNotes().isNull());
    EXPECT_TRUE(stored()->notes().isNull());
}

// Laying out a megabyte held the window for seconds.
TEST_F(InspectionViewTest, APastedMegabyteIsCutToTheLongestNoteBeforeAnEditorLaysItOut)
{
    QString megabyte;
    while (megabyte.size() < 1'000'000)
        megabyte += u"The floor by the east door was wet, and nobody had put up a sign. "_s;
    // The first LONGEST_NOTE characters are what both editors below must keep of the paste.
    const QString longest = megabyte.first(Constants::LONGEST_NOTE);
    begin(demo::birchStreet);
    // Checks the note of a service first, then the notes of the whole inspection, as they are
    // separate editors.
    ui.tap("notesButton");
    ui.tap("notesInput");
    ui.paste(megabyte);
    EXPECT_EQ(firstService()->currentDetail()->notes(), longest);
    ui.back();

    ui.tap("notesTab");
    ui.tap("clientNotes");
    // The fastest of a few rounds: a busy machine only slows a round down.
    const auto fastestPaste = [&](const QString& text) {
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 3; ++round) {
            // Empties the field before each round, so that each paste is laid out alone. The
            // clearing is not part of the measured time.
            QMetaObject::invokeMethod(&ui.find("clientNotes"), "clear");
            QElapsedTimer timer;
            timer.start();
            ui.paste(text);
            fastest = std::min(fastest, timer.nsecsElapsed());
        }
        return double(fastest);
    };
    // Compares two pastes on the same machine instead of using a fixed limit, so a slow machine
    // does not fail it. Both leave the same text behind, so the order in which the two are
    // measured does not matter to the next check.
    EXPECT_LT(fastestPaste(megabyte) / fastestPaste(longest), 3);
    EXPECT_EQ(inspection->clientNotes(), longest);
}

TEST_F(InspectionViewTest, OnAPhoneOnlyTheFirstTabMayHideTheTabBar)
{
    begin(demo::birchStreet);
    tabSends(HideTabBar{});
    EXPECT_FALSE(ui.shows("tabBar"));
    // Index 1 is the second tab. No event asks for the bar to return, so selecting another tab
    // must be enough to show it again.
    static_cast<TabbedViewNavigator&>(ui.find("tabbedViewNavigator")).select(1);
    ui.settle();
    EXPECT_TRUE(ui.shows("tabBar"));
}

} // namespace
} // namespace vz::test
