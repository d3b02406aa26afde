/*
 * Works through the lists of saved and not uploaded inspections: reopening, deleting and
 * uploading, also with damaged data, a full disk, mobile data or a logout in between. Tests put
 * inspections into the store, reach the lists mostly through the saved button, and then compare
 * the visible rows with the DAO, the persistence store and the test server. The DAO keeps the list
 * entries and the persistence store keeps the content under "insp" plus the id, so one can be
 * harmed without the other. Writes finish later than the taps that cause them, hence
 * waitForWrites() before results of a deletion are read.
 */
#include "LocationsFixture.h"
#include "devserver/Paths.h"
#include "model/ServerContract.h"
#include "platform/Digest.h"
#include "platform/amf/Amf.h"
#include "platform/desktop/DataFolderClaim.h"
#include "platform/storage/PersistenceStore.h"
#include "platform/storage/Zlib.h"
#include "support/Faults.h"

namespace vz::test {
namespace {

class InspectionsTabFlow : public LocationsFixture {
protected:
    InspectionsTabFlow() { signInWithLocations(); }

    QStringList rowsOf(const char* list)
    {
        // The search is confined to the named list, because the rows of both lists share one
        // object name.
        QStringList names;
        for (QQuickItem* row : ui.findAll("inspectionRow", &ui.find(list)))
            names.append(row->property("text").toString());
        return names;
    }

    void tapDelete(const demo::Named& location)
    {
        // The sideways drag uncovers the delete button. Tapping that asks for confirmation, so the
        // caller still has to tap OK or Cancel.
        ui.drag(location.name, {120, 0});
        ui.tap("deleteButton");
    }
};

TEST_F(InspectionsTabFlow, ReopensASavedInspectionButNoFinishedOne)
{
    const QString savedID = storeInspection(demo::elmCourt);
    storeInspection(demo::birchStreet, true);
    // This inspection is in progress when another is reopened. Its id is kept to prove that it was
    // saved before it was replaced.
    const QString replacedID = startInspection(demo::cedarClinic)->id();
    open(routes::serviceLocationList({.viewSavedInspections = true}));
    // The tap on the finished inspection must leave the list in place, or the next tap would not
    // find its row.
    ui.tap(demo::birchStreet.name);
    ui.tap(demo::elmCourt.name);
    EXPECT_TRUE(app().isShowing(routes::inspection));
    EXPECT_EQ(appData().currentInspection()->id(), savedID);
    EXPECT_EQ(appData().currentServiceLocation()->id(), demo::elmCourt.id);
    EXPECT_TRUE(InspectionDAO().loadInspection(replacedID));

    // Back on the list, the replaced inspection now has a saved row of its own.
    app().navigator().pop();
    ui.settle();
    EXPECT_EQ(rowsOf("savedList"), QStringList({demo::cedarClinic.name, demo::elmCourt.name}));
    EXPECT_EQ(rowsOf("notUploadedList"), QStringList(demo::birchStreet.name));
}

TEST_F(InspectionsTabFlow, KeepsAnInspectionThatCannotBeRead)
{
    // Overwrites just the content, so the list entry remains and leads to data that cannot be
    // decoded. The entry must still be there after the failed attempt.
    PersistenceStore::current().setValue(u"insp"_s + storeInspection(demo::elmCourt), "damaged");
    ui.tap("savedBtn");
    ui.tap(demo::elmCourt.name);
    EXPECT_TRUE(ui.shows(text("air.error.SavedInspectionUnreadable")));
    EXPECT_FALSE(appData().currentInspection());
    EXPECT_EQ(InspectionDAO().loadUnfinishedInspectionList(demo::field.personID).size(), 1);
}

TEST_F(InspectionsTabFlow, SaysSoWhenNothingOfASavedInspectionIsLeftAndLetsItBeDeleted)
{
    const QString id = storeInspection(demo::elmCourt);
    // Deletes the content's file behind the store's back. The list entry is then all that is left,
    // and it must still be possible to remove it.
    ASSERT_TRUE(QFile::remove(device.dataFolder + "/persistence/insp"_L1 + id + ".value"_L1));
    ui.tap("savedBtn");
    ui.tap(demo::elmCourt.name);
    EXPECT_TRUE(ui.shows(text("air.error.SavedInspectionLost")));
    EXPECT_FALSE(appData().currentInspection());

    // This OK closes the error. The one after tapDelete() confirms the deletion.
    ui.tap("okButton");
    tapDelete(demo::elmCourt);
    ui.tap("okButton");
    waitForWrites();
    EXPECT_EQ(rowsOf("savedList"), QStringList());
}

TEST_F(InspectionsTabFlow, DeletesOnlyWhenConfirmedAndEndsTheInspectionInProgressWithIt)
{
    storeInspection(demo::birchStreet, true);
    startInspection(demo::elmCourt);
    // Saving gives the inspection in progress a row in the saved list while it stays the current
    // one.
    ASSERT_TRUE(app().saveBeforeLeaving());
    ui.tap("savedBtn");
    tapDelete(demo::elmCourt);
    ui.tap("cancelButton");
    waitForWrites();
    // Cancelling also slides the row shut again, so its delete button is gone.
    EXPECT_FALSE(ui.shows("deleteButton"));

    tapDelete(demo::birchStreet);
    ui.tap("okButton");
    waitForWrites();
    EXPECT_EQ(rowsOf("notUploadedList"), QStringList());
    // Deleting a different inspection must not touch the one in progress. Deleting its own row
    // further down ends it.
    EXPECT_TRUE(appData().currentInspection());

    tapDelete(demo::elmCourt);
    ui.tap("okButton");
    waitForWrites();
    EXPECT_EQ(rowsOf("savedList"), QStringList());
    EXPECT_FALSE(appData().currentInspection());
}

TEST_F(InspectionsTabFlow, UploadsTheQueueAskingFirstOnMobileData)
{
    device.connection = ConnectionType::Mobile;
    ui.tap("savedBtn");
    // With an empty queue a single OK must leave no pop-up open.
    ui.tap("uploadHeading");
    ui.tap("okButton");
    EXPECT_TRUE(ui.stage().openPopUps().isEmpty());

    storeInspection(demo::quarryRoad, true);
    ui.tap("savedBtn");
    ui.tap("uploadButton");
    // On mobile data the upload first asks, and Cancel stops it before the upload dialog appears.
    ui.tap("cancelButton");
    EXPECT_FALSE(ui.shows("uploadDialog"));

    device.connection = ConnectionType::Unmetered;
    ui.tap("uploadButton");
    ui.waitFor("okButton");
    ui.tap("okButton");
    // One request in total shows that the cancelled attempt sent nothing.
    EXPECT_EQ(server.requests(dev::paths::inspectionRecord).size(), 1);
    EXPECT_EQ(rowsOf("notUploadedList"), QStringList());
}

TEST_F(InspectionsTabFlow, StartsOnAFullDiskAndShowsTheQueueForUpload)
{
    storeInspection(demo::quarryRoad, true);
    {
        // The disk stays full until the end of this block, which covers the restart and the first
        // upload.
        const FullDisk fullDisk;
        DataFolderClaim claim(device.dataFolder);
        ASSERT_FALSE(claim.claim({}));
        EXPECT_FALSE(claim.fault());
        restart();

        EXPECT_TRUE(ui.stage().isVisible());
        EXPECT_TRUE(ui.shows(text("air.error.DeviceOutOfSpaceWhileRunning")));
        ui.tap("okButton");
        ui.tap("savedBtn");
        EXPECT_EQ(rowsOf("notUploadedList"), QStringList(demo::quarryRoad.name));

        ui.tap("uploadButton");
        ui.waitFor("okButton");
        EXPECT_TRUE(ui.shows(text("air.prompt.UploadComplete")));
        ui.tap("okButton");
        // The record reaches the server although its local rows cannot be deleted. That is why the
        // same inspection is still queued after the block.
        ASSERT_EQ(server.world().inspections.size(), 1);
    }
    // The full disk kept its rows from being deleted; the server knows the record again.
    ui.tap("savedBtn");
    ui.tap("uploadButton");
    ui.waitFor("okButton");
    ui.tap("okButton");
    waitForWrites();
    // Sending the record a second time must not create a second inspection. With space available
    // again, the queue entry and the stored content both go.
    ASSERT_EQ(server.world().inspections.size(), 1);
    EXPECT_EQ(rowsOf("notUploadedList"), QStringList());
    EXPECT_EQ(InspectionDAO().loadFinishedInspectionList(demo::field.personID).size(), 0);
    EXPECT_EQ(PersistenceStore::current().keys(), QStringList());
}

TEST_F(InspectionsTabFlow, AQueuedInspectionOfAnEarlierVersionUploadsItsSignOffDigest)
{
    const QString id = storeInspection(demo::quarryRoad, true);
    const auto inspection = InspectionDAO().loadInspection(id);
    inspection->setSignoffUserName(u"client"_s);
    inspection->setSignoffPassword(md5Hex(demo::password));
    // Encodes the inspection as compressed AMF and puts it in place of the stored content. The
    // user name and digest have to be set before this, since they travel inside the encoded bytes.
    const QByteArray earlierForm = zlib::compressed(*amf::encode(inspection, classAliases())).value();
    PersistenceStore::current().setValue(u"insp"_s + id, earlierForm);
    ASSERT_TRUE(PersistenceStore::current().flush());

    ui.tap("savedBtn");
    ui.tap("uploadButton");
    ui.waitFor("okButton");
    ui.tap("okButton");
    ASSERT_EQ(server.world().inspections.size(), 1);
    // The server can name the client as confirming person only if the digest arrived as it was
    // stored, without being hashed again.
    EXPECT_EQ(server.world().inspections.first().confirmedByID, demo::client.personID);
}

TEST_F(InspectionsTabFlow, RefusesToDeleteAnInspectionOnItsWayAndSurvivesALogout)
{
    storeInspection(demo::quarryRoad, true);
    server.arrange(dev::paths::inspectionRecord, {.kind = dev::Mishap::Hold});
    ui.tap("savedBtn");
    ui.tap("uploadButton");
    // The request must have reached the server before the deletion is tried, otherwise the
    // inspection would not yet be on its way.
    ASSERT_TRUE(server.waitForHeld());
    // The upload's pop-ups would cover the row that is to be dragged.
    ui.stage().closeAllPopUps();
    ui.settle();
    tapDelete(demo::quarryRoad);
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionIsBeingUploaded")));
    // Without an OK button there is nothing to confirm, so the deletion cannot go ahead.
    EXPECT_FALSE(ui.shows("okButton"));

    ui.tap("uploadButton");
    app().confirmLogout();
    waitForWrites();
    // A logout before the server has answered leaves the inspection queued for its owner.
    EXPECT_EQ(InspectionDAO().loadFinishedInspectionList(demo::field.personID).size(), 1);
}

} // namespace
} // namespace vz::test
