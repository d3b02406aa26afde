/*
 * Drives the rows of the Services tab: rating chips, notes, pictures, tracking items and the list
 * of committed details. A chip, a note or a picture first goes into the pending entry of its
 * service, and the add button turns that into a committed one, so tests look at currentDetail()
 * before that step and at details() after it. Every test starts with the tab open on a new
 * inspection. The last three call the views with rows that are gone, or take the inspection away
 * under the open screen.
 */
#include "ServicesFixture.h"
#include "features/inspection/services/DetailsView.h"
#include "features/inspection/services/MarkAllChoices.h"
#include "features/inspection/services/ServiceFilter.h"
#include "features/inspection/services/ServicesView.h"
#include "store/pictures/PictureUtils.h"
#include "support/Faults.h"
#include "support/store/TestStore.h"
#include "support/ui/GoneRows.h"
#include "ui/navigation/Stage.h"

#include <QFile>

namespace vz::test {
namespace {

using demo::cleanCounter;
using demo::emptyBins;

class RatingTest : public ServicesFixture {
protected:
    RatingTest() { inspect(demo::birchStreet); }

    // The chip changes only the pending entry. The add button belongs to the screen and not to the
    // row, so other pending ratings are committed along with this one.
    void commit(const demo::Named& item, const char* rating)
    {
        tapIn(item, rating);
        ui.tap("addDetailsButton");
    }
};

TEST_F(RatingTest, AChipSetsOrClearsThePendingRatingAndAddingCommitsIt)
{
    tapIn(emptyBins, "OK");
    tapIn(emptyBins, "NW");
    EXPECT_THAT(selectedIn(row(emptyBins)), ElementsAre(u"NW"_s));
    // A second tap on the selected chip clears it; the pending entry remains, but without a
    // rating.
    tapIn(emptyBins, "NW");
    EXPECT_FALSE(service(emptyBins)->currentDetail()->rating());
    // Nothing is committed yet, so the details button has no list to open.
    tapIn(emptyBins, "detailsButton");
    EXPECT_FALSE(ui.shows("detailsList"));

    commit(emptyBins, "UN");
    EXPECT_THAT(entriesOf(*service(emptyBins)), ElementsAre(demo::unacceptable.id));
    // Committing empties the pending entry, so no chip stays selected although the rating was
    // kept.
    EXPECT_THAT(selectedIn(row(emptyBins)), IsEmpty());
    EXPECT_THAT(ui.texts(&row(emptyBins)), testing::Contains(u"1 detail"_s));
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionDetailsSaved")));
}

TEST_F(RatingTest, AServiceAndItsTrackingItemsShowEachOthersRatingsUnlessDisconnected)
{
    tapIn(cleanCounter, "OK");
    EXPECT_TRUE(row(cleanCounter).property("hasTrackingEntries").toBool());
    tapIn(cleanCounter, "trackingItemsButton");
    // The two selected chips are those of the tracking items, which took over the rating of their
    // service.
    EXPECT_THAT(selectedIn(ui.find("servicesList")), ElementsAre(u"OK"_s, u"OK"_s));
    tapIn(demo::displayGlass, "UN");
    ui.back();
    // The items now hold OK and UN, and the service shows UN.
    EXPECT_THAT(selectedIn(row(cleanCounter)), ElementsAre(u"UN"_s));

    appData().setDisconnectServiceAndTrackingItemRatings(true);
    tapIn(cleanCounter, "NW");
    tapIn(cleanCounter, "trackingItemsButton");
    // Once disconnected, the items keep OK and UN although the service was just rated NW.
    EXPECT_THAT(selectedIn(ui.find("servicesList")), ElementsAre(u"OK"_s, u"UN"_s));
    commit(demo::countertop, "UN");
    // The button was tapped on the screen of the tracking items, yet it also commits the pending
    // NW of the service.
    EXPECT_THAT(entriesOf(*service(cleanCounter)), ElementsAre(demo::needsWork.id));
}

TEST_F(RatingTest, NotesGoIntoThePendingEntryAndMarkTheRow)
{
    tapIn(emptyBins, "notesButton");
    EXPECT_FALSE(ui.shows("tabBar"));
    ui.type("notesInput", u"Lid missing"_s);
    // Going back is what stores the note; no save button is tapped.
    ui.back();
    EXPECT_EQ(service(emptyBins)->currentDetail()->notes(), u"Lid missing"_s);
    EXPECT_TRUE(ui.find("notesButton", &row(emptyBins)).property("marked").toBool());
}

TEST_F(RatingTest, APictureLandsOnItsOwnItemAlsoAfterARequestThatGotNoAnswer)
{
    // The permission question stays open, so the request made for the counter gets no answer. The
    // picture picked next must go to the bins and not to that earlier request.
    camera.permission = Permission::Status::NotDetermined;
    tapIn(cleanCounter, "cameraButton");
    ui.tap(text("air.prompt.TakePhoto"));

    userPicks({photoFile()});
    tapIn(emptyBins, "cameraButton");
    ui.tap(text("prompt.ChooseExisting"));
    const QString path = service(emptyBins)->currentDetail()->imageURL();
    EXPECT_TRUE(QFile::exists(PictureUtils::resolvePicturePath(path)));
    EXPECT_EQ(service(cleanCounter)->currentDetail()->imageURL(), u""_s);
    // The row is counted only after the pending writes have reached the database.
    waitForWrites();
    EXPECT_EQ(TestStore::countRows(u"inspectionpicture"_s, u"picturepath = '%1'"_s.arg(path)), 1)
        << "Without its row the next clean-up deletes the file";

    // The entry has a picture now, so the button opens that picture, and deleting is offered in
    // its menu.
    tapIn(emptyBins, "cameraButton");
    ui.tap("menuButton");
    ui.tap(text("flex.prompt.Delete"));
    EXPECT_FALSE(row(emptyBins).property("hasPicture").toBool());
}

TEST_F(RatingTest, APictureThatCannotBeStoredIsToldAndTheEntryKeepsTheRest)
{
    tapIn(emptyBins, "OK");
    tapIn(emptyBins, "notesButton");
    ui.type("notesInput", u"Lid missing"_s);
    ui.back();
    userPicks({photoFile()});
    // Finishes the writes for the rating and the note first, so that the full disk meets only the
    // picture.
    waitForWrites();
    {
        // The disk is full only within this block; the add button below needs to store again.
        const FullDisk fullDisk;
        tapIn(emptyBins, "cameraButton");
        ui.tap(text("prompt.ChooseExisting"));
    }
    EXPECT_TRUE(ui.shows(text("air.error.PictureNotStored")));
    ui.tap("okButton");

    EXPECT_FALSE(row(emptyBins).property("hasPicture").toBool());
    ui.tap("addDetailsButton");
    // The rating and the note given before the failure are committed as usual.
    EXPECT_THAT(entriesOf(*service(emptyBins)), ElementsAre(demo::meetsStandard.id));
    EXPECT_EQ(service(emptyBins)->details().first()->notes(), u"Lid missing"_s);
}

TEST_F(RatingTest, TheOnlySourceOfPicturesOpensWithoutAMenu)
{
    // Without a camera only the photo library is left, so one tap leads straight to picking and no
    // menu text is tapped.
    camera.exists = false;
    userPicks({photoFile()});
    tapIn(emptyBins, "cameraButton");
    EXPECT_TRUE(row(emptyBins).property("hasPicture").toBool());
}

TEST_F(RatingTest, TheTitleDescribesTheServiceAndTheReportIsAboutTheRowTapped)
{
    tapIn(cleanCounter, "titleButton");
    EXPECT_THAT(ui.texts(&ui.find("informationPopUp")), testing::IsSupersetOf({u"Counter"_s, u"Day Porter"_s}));
    ui.back();
    // Going back closes just the information; the question asked on leaving the inspection must
    // not appear.
    EXPECT_FALSE(ui.shows("confirmPopUp"));

    tapIn(emptyBins, "graphButton");
    // The counter was used just before, so the report must first make the tapped row the current
    // service.
    EXPECT_EQ(inspection->currentService(), service(emptyBins));
    EXPECT_FALSE(ui.shows("servicesList"));
    ui.back();
    EXPECT_TRUE(ui.shows("servicesList"));
}

TEST_F(RatingTest, CommittedEntriesCanBeChangedAndBlankOnesGoWhenTheScreenIsLeft)
{
    commit(emptyBins, "OK");
    commit(emptyBins, "NW");
    tapIn(emptyBins, "detailsButton");
    // Looks the row up anew on each call, so that no reference is held while the list changes
    // between two steps.
    const auto inEntry = [&](int index, const char* control) -> QQuickItem& {
        return ui.find(control, ui.findAll("detailRow").at(index));
    };

    ui.tap(inEntry(0, "ratingPopOver"));
    // The chip is looked for inside the drop-down, so that nothing of that name elsewhere on the
    // screen is tapped.
    ui.tap(ui.find("OK", &ui.find("ratingDropDown")));
    // Choosing the rating the entry already has clears it, which leaves the entry blank; it stays
    // in the list until the screen is left.
    EXPECT_EQ(inEntry(0, "ratingPopOver").property("label"), text("air.prompt.Rate"));
    ui.tap(inEntry(1, "ratingPopOver"));
    ui.tap(ui.find("UN", &ui.find("ratingDropDown")));
    userPicks({photoFile()});
    ui.tap(inEntry(1, "cameraButton"));
    ui.tap(text("prompt.ChooseExisting"));
    ui.tap(inEntry(1, "notesButton"));
    ui.type("notesInput", u"Full"_s);
    ui.back();
    EXPECT_TRUE(ui.shows("Full"));
    // The first way back closed the notes, this one leaves the details. Of the entries OK and NW,
    // the first was blanked and goes; the second remains as UN with its picture.
    ui.back();

    EXPECT_THAT(entriesOf(*service(emptyBins)), ElementsAre(demo::unacceptable.id));
    EXPECT_NE(service(emptyBins)->details().first()->imageURL(), u""_s);
}

TEST_F(RatingTest, DeletingTheLastEntryReturnsToTheServices)
{
    commit(emptyBins, "OK");
    tapIn(emptyBins, "detailsButton");
    // Dragging the row to the right uncovers its delete button.
    ui.drag("detailRow", {120, 0});
    ui.tap("deleteButton");
    // The service row is found without going back, so the empty details screen must have closed by
    // itself.
    EXPECT_THAT(ui.texts(&row(emptyBins)), testing::Contains(u"0 details"_s));
}

TEST_F(RatingTest, ARowThatIsNoLongerShownTakesNoTap)
{
    auto& view = *app().navigator().findChild<ServicesView*>();
    ServiceFilter& filter = *view.filter();
    const Ref<ServiceBase> current = inspection->currentService();
    const int items = view.items()->count();
    // Each action comes with the count of the list that its row number refers to. Search results,
    // breadcrumbs, filter choices and scales are lists of their own, so the count of the services
    // would not fit them.
    callWithGoneRows({
        {"select", items, [&](int row) { view.select(row); }},
        {"rate", items, [&](int row) { view.rate(row, 0); }},
        {"openNotes", items, [&](int row) { view.openNotes(row); }},
        {"openPicture", items, [&](int row) { view.openPicture(row, &ui.find("servicesList")); }},
        {"openTrackingItems", items, [&](int row) { view.openTrackingItems(row); }},
        {"openDetails", items, [&](int row) { view.openDetails(row); }},
        {"openReport", items, [&](int row) { view.openReport(row); }},
        {"showInformation", items, [&](int row) { view.showInformation(row); }},
        {"chooseSearchResult", view.searchResults()->count(), [&](int row) { view.chooseSearchResult(row); }},
        {"removeBreadcrumb", filter.breadcrumbs()->count(), [&](int row) { view.removeBreadcrumb(row); }},
        {"filter.choose", filter.choices()->count(), [&](int row) { filter.choose(row, 1); }},
        {"markAll.choose", view.markAllChoices()->scales()->count(),
         [&](int row) { view.markAllChoices()->choose(row, 0); }},
    });
    // The actions would change the current service, open a pop-up or leave the screen, and these
    // three checks cover each of those.
    EXPECT_EQ(inspection->currentService(), current);
    EXPECT_TRUE(ui.stage().openPopUps().isEmpty());
    EXPECT_TRUE(app().isShowing(routes::inspection));
}

TEST_F(RatingTest, AnEntryThatIsNoLongerShownTakesNoTap)
{
    commit(emptyBins, "OK");
    tapIn(emptyBins, "detailsButton");
    auto& view = *app().navigator().findChild<DetailsView*>();
    const int count = view.details()->count();
    // The pop-ups are compared with those open before the calls, since the screen need not start
    // without any here.
    const QList<PopUp*> popUps = ui.stage().openPopUps();
    callWithGoneRows({
        {"rate", count, [&](int row) { view.rate(row, 0); }},
        {"openNotes", count, [&](int row) { view.openNotes(row); }},
        {"openPicture", count, [&](int row) { view.openPicture(row, &ui.find("detailRow")); }},
        {"deleteDetail", count, [&](int row) { view.deleteDetail(row); }},
    });
    EXPECT_THAT(entriesOf(*service(emptyBins)), ElementsAre(demo::meetsStandard.id));
    EXPECT_EQ(ui.stage().openPopUps(), popUps);
    EXPECT_TRUE(ui.shows("detailsList"));
}

TEST_F(RatingTest, TheScreenOutlivesItsInspection)
{
    // Only the app lets go of the inspection; the fixture still holds its reference and the screen
    // stays open. The taps that follow must do no harm, and the last one must still open the
    // tracking items.
    appData().clearInspection();
    tapIn(cleanCounter, "OK");
    ui.tap("addDetailsButton");
    ui.tap("markAllButton");
    ui.tap("applyButton");
    tapIn(cleanCounter, "trackingItemsButton");
    EXPECT_TRUE(ui.shows(demo::countertop.name));
}

} // namespace
} // namespace vz::test
