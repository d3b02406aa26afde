/*
 * Stores whole location downloads and checks what ServiceLocationDAO then gives back to each
 * person. SetUp stores the sample download, whose locations the tests find under ann and not under
 * bob. A test then usually alters a fresh copy of the sample, stores it over the first and
 * compares lists as comma-joined text. Some go on to startInspection, which shows whether the
 * templates behind a location were updated as well. The DAO's single saves are queued, so
 * waitForWrites has to come before their result is read or a later step relies on it.
 */
#include "store/ServiceLocationDAO.h"

#include "model/locations/SublocationSectionHash.h"
#include "store/InspectionDAO.h"
#include "store/pictures/PictureUtils.h"
#include "store/sql/Transactions.h"
#include "support/store/SampleLocations.h"
#include "support/store/StoreFixture.h"

namespace vz::test {
namespace {

class ServiceLocationDAOTest : public StoreFixture {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against an empty
    // store.
    void SetUp() override { ASSERT_TRUE(storeDownload()); }

    // Harbor Tower is the sample's first location but the last in the expected lists, so these
    // strings check the sorting as well as the content.
    std::string listOf(const QString& personID) const { return joined(dao.loadServiceLocationList(personID)); }

    // The download is const, yet its lists can still be changed. Callers rely on this to shorten
    // the result further.
    static LocationDownload withoutHarborTower()
    {
        const LocationDownload download = sampleDownload();
        download.locations.removeAt(0);
        return download;
    }

    ServiceLocationDAO dao;
};

TEST_F(ServiceLocationDAOTest, ALocationReadsBackOnlyForThePersonWhoDownloadedIt)
{
    const auto location = dao.loadServiceLocation(harborTower, ann);
    EXPECT_EQ(location->name(), u"Harbor Tower"_s);
    EXPECT_EQ(location->clientName(), u"Acme"_s);
    EXPECT_EQ(location->inspectionScoreDisplayTypeID(), u"1"_s);
    EXPECT_EQ(location->inspectionScoreDisplayDecimalPlaces(), 1);
    EXPECT_EQ(joined(location->addresses(), u"city"), "Springfield");
    // Contact 92 comes before 91, so the list is not in ascending id order. The last one, 91, is
    // the contact whose name and phone are read below.
    ASSERT_EQ(joined(location->contacts(), u"id"), "92,91");
    EXPECT_EQ(location->contacts().last()->name()->toString(), u"Zoe Adler"_s);
    EXPECT_EQ(joined(location->contacts().last()->phones(), u"number"), "123");
    EXPECT_EQ(dao.getSLTemplateTime(harborTower, ann).toMSecsSinceEpoch(), 1773000000000);
    // With false as the third argument the contacts stay null, which tells "not loaded" apart from
    // an empty list.
    EXPECT_TRUE(dao.loadServiceLocation(harborTower, ann, false)->contacts().isNull());

    EXPECT_EQ(listOf(bob), "");
    EXPECT_TRUE(dao.loadServiceLocationsToArrange(bob).isEmpty());
    QStringList toArrange;
    for (const auto& each : dao.loadServiceLocationsToArrange(ann))
        toArrange.append(each->name());
    // No order is promised for the locations to arrange, so the names are sorted before they are
    // compared with the list.
    toArrange.sort();
    EXPECT_EQ(toArrange.join(u','), QString::fromStdString(listOf(ann)));
    // A location the person does not have comes back as an object with a null id, not as a null
    // reference, so callers must test the id.
    EXPECT_TRUE(dao.loadServiceLocation(harborTower, bob)->id().isNull());
    EXPECT_FALSE(dao.getSLTemplateTime(harborTower, bob).isValid());
}

// The number of locations decides what happens: one is merged into the list, while two or none
// replace it. The favourite on location 3, Clinic, must outlive both the merge and the
// replacement.
TEST_F(ServiceLocationDAOTest, ADownloadReplacesTheListUnlessItHoldsOneLocationAndKeepsTheFavourites)
{
    dao.saveSLFavorited(ann, u"3"_s, true);
    waitForWrites();
    const LocationDownload download = withoutHarborTower();
    // Two of the three locations are now gone, which leaves the single one that must not clear the
    // others.
    download.locations.removeAt(0);
    ASSERT_TRUE(storeDownload(download));
    EXPECT_EQ(listOf(ann), "Airport,Clinic,Harbor Tower");
    EXPECT_EQ(joined(startInspection()->serviceList()), "Dust,Mop floors,Windows");

    restartStore();
    ASSERT_TRUE(storeDownload(withoutHarborTower()));
    EXPECT_EQ(listOf(ann), "Airport,Clinic");
    EXPECT_EQ(joined(dao.loadServiceLocationList(ann, true)), "Clinic");
    // The row itself has to be gone, not merely hidden from ann's list.
    EXPECT_EQ(countRows(u"servicelocation"_s), 2);

    ASSERT_TRUE(storeDownload({}));
    EXPECT_EQ(listOf(ann), "");
}

// A null template type name makes the store fail after other parts were written. Harbor Tower,
// absent from this download, must still be listed, and the detail rows and the six indexes must be
// as before, so everything has to be undone together.
TEST_F(ServiceLocationDAOTest, ADownloadThatFailsAtItsEndChangesNothing)
{
    const LocationDownload download = withoutHarborTower();
    download.templateTypes.first()->setInspectionTemplateTypeName({});
    EXPECT_FALSE(storeDownload(download));
    EXPECT_EQ(listOf(ann), "Airport,Clinic,Harbor Tower");
    EXPECT_EQ(countRows(u"ssaTemplateDetail"_s), 3);
    EXPECT_EQ(countRows(u"sqlite_master"_s, u"name LIKE 'idx%'"_s), 6);
}

// Favourites must be read when the download is written, not when it is requested. At the request
// Harbor Tower is still the stored favourite, and a copy taken then would bring it back and lose
// Clinic.
TEST_F(ServiceLocationDAOTest, ADownloadKeepsTheFavouritesToggledJustBeforeIt)
{
    dao.saveSLFavorited(ann, harborTower, true);
    waitForWrites();
    bool isStored = false;
    {
        // Holding the lock keeps both toggles queued while the download begins.
        WriteTransaction holding(DZDBConnection::Mode::Create);
        // The order matters: both toggles enter the queue ahead of the download, which must
        // therefore see their effect.
        dao.saveSLFavorited(ann, harborTower, false);
        dao.saveSLFavorited(ann, u"3"_s, true);
        dao.saveAllSLInfo(sampleDownload(), ann, {&receiver, [&] { isStored = true; }});
        ASSERT_TRUE(holding.commit());
    }
    waitForWrites();
    ASSERT_TRUE(isStored);
    EXPECT_EQ(joined(dao.loadServiceLocationList(ann, true)), "Clinic");
}

// Bob stores the full sample first, so the shared rows are still in use when the shorter download
// arrives. That download holds one location and so does not clear the list, which means each
// withdrawn child has to be removed on its own.
TEST_F(ServiceLocationDAOTest, WhatTheServerWithdrewGoesThoughAnotherPersonKeepsTheLocation)
{
    ASSERT_TRUE(storeDownload(sampleDownload(), bob));
    const LocationDownload download = sampleDownload();
    const auto location = download.locations.first();
    location->setJobTemplateIDs({u"10"_s});
    location->setDynamicInspectionTemplateIDs({u"30"_s});
    location->setContactIDs(u"91"_s);
    download.locations.assign(std::vector{location});
    download.contacts.first()->setPhones(nullptr);
    download.jobTemplates.first()->jobTemplateServices().removeAt(1);
    download.jobTemplates.first()->jobTemplateServices().first()->trackingItems().removeAt(0);
    const auto scale = download.ratingTemplates.first();
    scale->setCustomRatings({{u"2"_s, scale->customRatings()[u"2"_s]}});
    // Removing the first entry shifts the rest, so first() on the next line is the question that
    // stays.
    download.questionTemplates.first()->questions().removeAt(0);
    download.questionTemplates.first()->questions().first()->possibleAnswers().removeAt(0);
    download.ssaTemplates.first()->setDetails(nullptr);
    download.sublocationTemplates.first()->subLocations().removeAt(1);
    download.sublocationTemplates.first()->subLocations().first()->sections().removeAt(0);
    download.templateTypes.first()->setDynamicInspectionTemplateIDs(nullptr);
    ASSERT_TRUE(storeDownload(download));

    const auto inspection = startInspection();
    ASSERT_EQ(joined(inspection->serviceList()), "Mop floors");
    EXPECT_EQ(joined(inspection->serviceList().first()->trackingItems()), "Corners");
    // Only rating 2 is left of the downloaded ones. The entry with id -1 is added when the
    // inspection is started, as are the "None" entries further down.
    EXPECT_EQ(joined(inspection->customRatingTemplateMap()[u"20"_s], u"id"), "2,-1");
    ASSERT_EQ(joined(inspection->customQuestionTemplates()), "Safety");
    const auto questions = inspection->customQuestionTemplates().first()->questions();
    ASSERT_EQ(joined(questions, u"prompt"), "Exits");
    EXPECT_EQ(joined(questions.first()->possibleAnswers(), u"prompt"), "Free");
    // The details were set to null, and in a download that counts as withdrawn, just like an empty
    // list.
    EXPECT_TRUE(inspection->ssaTemplates().first()->details().isEmpty());
    EXPECT_EQ(joined(inspection->sublocations()), "None,Lobby");
    EXPECT_EQ(joined(inspection->sections()[u"501"_s]), "None,east");
    ASSERT_EQ(joined(inspection->serviceLocation()->contacts(), u"id"), "91");
    EXPECT_TRUE(inspection->serviceLocation()->contacts().first()->phones().isEmpty());
    EXPECT_EQ(countRows(u"dynamicInspectionQuestionOptions"_s), 0);
    // The count covers the whole table, so no such row may remain for bob either.
    EXPECT_EQ(countRows(u"slDynamicTemplate"_s, u"fromITT"_s), 0);
    EXPECT_EQ(countRows(u"sqlite_master"_s, u"name LIKE 'idx%'"_s), 6);
}

// The service leaves the first template for template 11 and loses its first tracking item on the
// way. Stale items from the earlier downloads would show up beside "Corners".
TEST_F(ServiceLocationDAOTest, AServiceThatMovesToAnotherTemplateHasOnlyItsNewTrackingItems)
{
    const LocationDownload download = sampleDownload();
    // Taken before its template is removed, because the next template gets this same object.
    const auto mopping = download.jobTemplates.first()->jobTemplateServices().first();
    mopping->trackingItems().removeAt(0);
    download.jobTemplates.removeAt(0);
    download.jobTemplates.first()->setJobTemplateServices({mopping});
    ASSERT_TRUE(storeDownload(sampleDownload(), bob));
    ASSERT_TRUE(storeDownload(download));

    const auto services = startInspection({u"11"_s})->serviceList();
    ASSERT_EQ(joined(services), "Mop floors");
    EXPECT_EQ(joined(services.first()->trackingItems()), "Corners");
}

// Saved inspections must not depend on the location list. Inspection 1 is unfinished and 2 is
// finished, and both stay with ann after Harbor Tower is dropped, even 1, whose inspector is null.
TEST_F(ServiceLocationDAOTest, InspectionsStayListedWhenTheirLocationLeavesTheList)
{
    const InspectionDAO inspections;
    const auto saved = startInspection();
    const auto queued = startInspection();
    const QString picture = PictureUtils::savePictureToDisk("jpeg", PictureUtils::picturePrefix);
    inspections.saveInspectionPicture(*queued, picture);
    ASSERT_TRUE(inspections.saveInspection(saved));
    ASSERT_TRUE(inspections.saveInspection(queued, true));
    executeSql(u"UPDATE inspection SET inspectedByID = NULL WHERE inspectionid = 1"_s); // As in an older store.

    restartStore();
    ASSERT_TRUE(storeDownload(withoutHarborTower()));
    // The clean-up runs after the location is gone and must still spare the queued inspection and
    // its picture.
    dao.cleanUpDB();
    waitForWrites();

    EXPECT_EQ(listOf(ann), "Airport,Clinic");
    EXPECT_EQ(joined(inspections.loadUnfinishedInspectionList(ann), u"id"), "1");
    const auto queue = inspections.loadFinishedInspectionList(ann);
    ASSERT_EQ(joined(queue, u"id"), "2");
    EXPECT_EQ(queue.first()->serviceLocation()->name(), u"Harbor Tower"_s);
    EXPECT_TRUE(inspections.loadInspection(u"2"_s));
    EXPECT_TRUE(PictureUtils::isPictureInImagesDirectory(picture));
    EXPECT_TRUE(inspections.loadFinishedInspectionList(bob).isEmpty());
}

// The same code 77 arrives first for sublocation 501, then for 502. The sublocation table takes
// the newer place, 502, while the section table keeps the first, 501.
TEST_F(ServiceLocationDAOTest, ACodeThatArrivesAgainReplacesASublocationButNotASection)
{
    for (const auto place : {"501"_L1, "502"_L1}) {
        const auto hash = make<SublocationSectionHash>();
        hash->setHashID(77);
        hash->setServiceLocationID(harborTower);
        hash->setSublocationID(place);
        hash->setSectionID(u"601"_s);
        dao.saveUpdateSublocationHashes({hash});
        dao.saveUpdateSectionHashes({hash});
    }
    waitForWrites();
    // The code is looked up as a number: "077" finds 77.
    EXPECT_EQ(dao.loadSublocationHash(u"077"_s)->sublocationID(), u"502"_s);
    const auto section = dao.loadSectionHash(u"77"_s);
    EXPECT_EQ(section->hashID(), 77);
    EXPECT_EQ(section->sublocationID(), u"501"_s);
    EXPECT_EQ(section->sectionID(), u"601"_s);
    EXPECT_FALSE(dao.loadSectionHash(u"78"_s));
}

} // namespace
} // namespace vz::test
