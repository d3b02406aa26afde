/*
 * Follows one inspection from a device without a connection to the server, on a phone and on a
 * tablet. The helpers work the interface as a user would, and their entries (rating, note, photo,
 * surname, signatures) are what the last helper looks for in the server's data. In between, the
 * application is killed, so what arrives must have come from the device's storage.
 */
#include "../inspection/InspectionFixture.h"
#include "platform/storage/PersistenceStore.h"

#include <QDir>

namespace vz::test {
namespace {

using testing::IsEmpty;

class FromTheBasement : public AppFixture, public testing::WithParamInterface<FormFactor> {
protected:
    FromTheBasement() : AppFixture(GetParam()) {}

    // Expects the inspection to be open. The rating and note given here come back as needsWork and
    // "Streaks" in the first uploaded detail.
    void rateTheGlassWithAPhoto()
    {
        pick(ui, "areaFilter", "Lobby");
        ui.tap("nextButton");
        ui.tap("NW");
        ui.tap("notesButton");
        ui.type("notesInput", "Streaks");
        ui.back();
        cameraSeesPhoto();
        ui.tap("cameraButton");
        ui.tap(text("air.prompt.TakePhoto"));
        ui.tap("shutterButton");
    }

    void signAndComplete()
    {
        ui.tap("signoffTab");
        // Each box opens its own drawing area, which OK closes, so the two signatures are made one
        // after the other.
        for (const char* box : {"cSignatureCheckbox", "iSignatureCheckbox"}) {
            ui.tap(box);
            draw(ui, {{40, 90}, {80, 30}, {170, 110}});
            ui.tap("okButton");
        }
        ui.type("lastName", "Marsh");
        ui.tap("saveAndCompleteButton");
        // Answers for the items left without a rating; the server receives it as "NA" in the field
        // "unrated".
        ui.tap("notApplicableButton");
    }

    void expectTheServerToHoldItAll()
    {
        // Stops here if nothing or a duplicate arrived, as first() below needs an entry.
        ASSERT_EQ(server.world().inspections.size(), 1);
        const dev::UploadedInspection& arrived = server.world().inspections.first();
        EXPECT_TRUE(arrived.isComplete());
        EXPECT_EQ(arrived.serviceLocationID, demo::elmCourt.id);
        EXPECT_EQ(arrived.fields[u"approvedByLastName"_s], "Marsh");
        EXPECT_EQ(arrived.fields[u"unrated"_s], "NA");
        ASSERT_THAT(arrived.details, testing::Not(IsEmpty()));
        const dev::UploadedDetail& glass = arrived.details.first();
        EXPECT_EQ(glass.ratingID, demo::needsWork.id);
        EXPECT_EQ(glass.notes, "Streaks");
        // The detail refers to its photo by id. Decoding the bytes shows that the picture came
        // through whole enough to read, not just that an entry exists.
        EXPECT_FALSE(QImage::fromData(arrived.pictures[glass.pictureID].bytes).isNull());
        EXPECT_EQ(arrived.signatures.size(), 2);
        for (const auto& signature : arrived.signatures)
            EXPECT_FALSE(QImage::fromData(signature.bytes).isNull());
    }
};

TEST_P(FromTheBasement, AnInspectionFinishedOfflineIsUploadedFromTheListAndLeavesTheDevice)
{
    signInWithLocations();
    goOffline();
    const auto inspection = startInspectionAt(demo::elmCourt);
    rateTheGlassWithAPhoto();
    signAndComplete();
    // The failed attempt has to be over before leaving, with the inspection kept for a later
    // upload.
    ui.waitFor(text("air.prompt.UploadFailed"));
    ui.tap("completionHomeButton");

    killAndRestart();
    goOnline();
    ui.tap("savedBtn");
    ui.tap("uploadButton");
    ui.waitFor(text("air.prompt.UploadComplete"));
    ui.tap("okButton");
    // The rows, the snapshot and the photos are removed in the background, so the checks of an
    // empty device have to wait for it.
    waitForWrites();

    expectTheServerToHoldItAll();
    EXPECT_TRUE(ui.shows(text("air.prompt.NothingToUpload")));
    EXPECT_TRUE(ui.shows(text("air.prompt.NoSavedInspections")));
    // The object from before the kill still supplies the id under which the snapshot was kept.
    EXPECT_FALSE(PersistenceStore::current().contains("insp"_L1 + inspection->id()));
    EXPECT_THAT(QDir(device.dataFolder + "/images"_L1).entryList(QDir::Files), IsEmpty());
}

// Runs the test once for each form factor and names the runs by device instead of by number.
INSTANTIATE_TEST_SUITE_P(Devices, FromTheBasement, testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "Phone" : "Tablet"; });

} // namespace
} // namespace vz::test
