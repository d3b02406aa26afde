/*
 * Exercises the detail page of a location: its contact links, and the ways to start an ordinary
 * inspection, an advanced one or one of a template type. Tests sign in so that locations are
 * downloaded, open one, tap its buttons and then look at the current inspection, the active route
 * and the DAO. Starting an inspection first saves the one in progress, and a failed save must
 * prevent the start. Choices of templates belong to a single start and must not leak into the
 * next.
 */
#include "LocationsFixture.h"
#include "features/locations/detail/ServiceLocationDetailView.h"
#include "support/Faults.h"
#include "support/ui/GoneRows.h"
#include "support/ui/Pickers.h"

namespace vz::test {
namespace {

using LocationDetail = LocationsFixture;

TEST_F(LocationDetail, OpensTheLinksOfTheLocationAndItsContacts)
{
    signInWithLocations();
    openLocation(demo::harborPoint);
    const auto location = appData().currentServiceLocation();
    const auto contact = location->contacts().first();
    EXPECT_EQ(ui.findAll("contactDisplay").size(), location->contacts().size());
    EXPECT_TRUE(ui.shows(contact->name()->toString()));

    // Tapping this name opens nothing. The exact list below would show an extra address, and it
    // also fixes the order of the three links.
    ui.tapAt(ui.centreOf(demo::meridian.name));
    ui.tap(location->primaryPhone()->fullNumber());
    ui.tap(location->primaryAddress()->fullAddress());
    ui.tap(contact->primaryEmail()->emailAddress());
    EXPECT_EQ(device.openedUrls, QList({location->primaryPhone()->phoneURL(), location->primaryAddress()->addressURL(),
                                        contact->primaryEmail()->emailURL()}));
}

TEST_F(LocationDetail, LeavesThePhoneRowEmptyWithoutAPhone)
{
    // The server's data has to change before the sign-in, because the sign-in downloads it.
    server.world().sites[demo::birchStreet.id].location->setPhones({});
    signInWithLocations();
    openLocation(demo::birchStreet);
    const QStringList rows = ui.texts(&ui.find("infoList"));
    const qsizetype phone = rows.indexOf(text("prompt.Phone"));
    // A missing label would give -1, and the check below would then look at the first text
    // instead.
    ASSERT_GE(phone, 0);
    // The texts come in display order. When the label for the address follows directly on the one
    // for the phone, the phone row has no value.
    EXPECT_EQ(rows.value(phone + 1), text("prompt.Address"));
}

TEST_F(LocationDetail, StartsAtTheFilterOnlyWhereThereAreServicesAndSavesWhatWasInProgress)
{
    signInWithLocations();
    const auto first = startInspectionAt(demo::birchStreet);
    EXPECT_TRUE(app().isShowing(routes::startInspectionFilter));
    EXPECT_FALSE(first->advancedInspection());
    app().gotoHomeView();
    ui.settle();

    EXPECT_EQ(startInspectionAt(demo::quarryRoad)->serviceLocation()->id(), demo::quarryRoad.id);
    EXPECT_TRUE(app().isShowing(routes::inspection));
    // The first inspection was left by going home, yet it is stored with its three services once
    // the second has started.
    EXPECT_EQ(InspectionDAO().loadInspection(first->id())->serviceList().size(), 3);
}

TEST_F(LocationDetail, StartsNothingOverAnInspectionThatCannotBeSaved)
{
    signInWithLocations();
    const auto inProgress = startInspection(demo::birchStreet);
    openLocation(demo::elmCourt);
    {
        // The disk is full just for this tap. The old inspection stays current after the error,
        // and the same button works once the block has ended.
        const FullDisk fullDisk;
        ui.tap("inspectionBtn");
    }
    EXPECT_TRUE(ui.shows(text("air.error.InspectionInProgressNotSaved")));
    EXPECT_EQ(appData().currentInspection(), inProgress);
    ui.tap("okButton");
    ui.tap("inspectionBtn");
    EXPECT_NE(appData().currentInspection(), inProgress);
}

TEST_F(LocationDetail, LeavingATemplateOutMakesOneAdvancedInspection)
{
    signInWithLocations(demo::manager);
    openLocation(demo::harborPoint);
    ui.tap("advancedInspectionBtn");
    // The tap unticks one template out of five, which the page then shows as 4 of 5.
    ui.tap(demo::supplies.name);
    ui.back();
    EXPECT_TRUE(ui.shows("4 of 5"));
    ui.tap("advancedInspectionBtn");
    ui.tap("panelInspectionBtn");
    const auto inspection = appData().currentInspection();
    EXPECT_TRUE(inspection->advancedInspection());
    // Of the two custom templates, the one that was left out is missing and the other remains.
    ASSERT_EQ(inspection->customQuestionTemplates().size(), 1);
    EXPECT_EQ(inspection->customQuestionTemplates().first()->id(), demo::siteReview.id);

    app().navigator().pop();
    ui.settle();
    ui.tap("inspectionBtn");
    EXPECT_FALSE(appData().currentInspection()->advancedInspection());
    // An ordinary start from the same page takes both custom templates again, so the earlier
    // omission does not carry over.
    EXPECT_EQ(appData().currentInspection()->customQuestionTemplates().size(), 2);
}

TEST_F(LocationDetail, ARowThatIsNoLongerShownStartsAndUnticksNothing)
{
    signInWithLocations(demo::manager);
    openLocation(demo::harborPoint);
    auto& view = *app().navigator().findChild<ServiceLocationDetailView*>();
    TemplateChoice& jobs = *view.jobTemplates();
    TemplateChoice& questions = *view.customQuestionTemplates();
    // The count beside a call is the number of rows that exist at that moment. The calls pass
    // false, so a row wrongly accepted would show up as unticked below.
    callWithGoneRows({
        {"startInspectionOfType", int(view.inspectionTemplateTypes().size()),
         [&](int row) { view.startInspectionOfType(row); }},
        {"jobTemplates.setSelected", jobs.rows()->count(), [&](int row) { jobs.setSelected(row, false); }},
        {"customQuestionTemplates.setSelected", questions.rows()->count(),
         [&](int row) { questions.setSelected(row, false); }},
    });
    EXPECT_FALSE(appData().currentInspection());
    EXPECT_TRUE(jobs.isAllSelected() && questions.isAllSelected());
}

TEST_F(LocationDetail, ChoosingATemplateTypeStartsAnInspectionOfIt)
{
    signInWithLocations();
    openLocation(demo::harborPoint);
    const QString prompt = text("air.prompt.SelectInspectionTemplate");
    // The prompt is itself an entry of the list. Choosing it is no choice and must start nothing.
    choose(ui, "inspectionTemplateTypeBtn", prompt);
    EXPECT_FALSE(appData().currentInspection());

    choose(ui, "inspectionTemplateTypeBtn", demo::quarterlyAudit.name);
    EXPECT_EQ(appData().currentInspection()->inspectionTemplateTypeID(), demo::quarterlyAudit.id);
    EXPECT_FALSE(appData().currentInspection()->advancedInspection());
    EXPECT_TRUE(appData().currentInspection()->jobTemplateIDs().contains(demo::deepClean.id));
    app().navigator().pop();
    ui.settle();
    // On return the control shows its prompt again instead of the type that was just used.
    EXPECT_EQ(ui.find("inspectionTemplateTypeBtn").property("selectedText"), prompt);
}

} // namespace
} // namespace vz::test
