/*
 * Checks which rows, snapshots and picture files a clean-up of the store removes and which it must
 * spare. A test fills tables with small numbered rows, lets the clean-up run in the background,
 * waits for the writes and compares the ids that are left as one joined string. Two tests run the
 * batch of clean-up queries on their own instead, with the flag that leaves the inspections alone.
 * Rows are mostly laid out in pairs or lists where one id is still reachable and another is not,
 * so a wrong delete and a missed one both show in the result.
 */
#include "model/inspection/Inspection.h"
#include "store/BaseDAO.h"
#include "store/inspections/Snapshot.h"
#include "store/pictures/PicturePin.h"
#include "store/pictures/PictureUtils.h"
#include "support/store/StoreFixture.h"

namespace vz::test {
namespace {

using PictureUtils::isPictureInImagesDirectory;

class CleanUpTest : public StoreFixture {
protected:
    // Tells whether the clean-up reported its end. The callback writes to a local by reference, so
    // the wait has to come before the return; if the queries fail the callback does not run and
    // the result stays false.
    bool cleanUp()
    {
        bool isDone = false;
        BaseDAO().cleanUpDB({&receiver, [&] { isDone = true; }});
        waitForWrites();
        return isDone;
    }

    /// The values of one column, in order and joined by commas.
    static std::string left(const char* table, const char* column)
    {
        // Sorting by the only column makes the text independent of the order of deletion: persons
        // 5, 1, 4 and 3 read as "1,3,4,5", and an empty table as "".
        return query(QString::asprintf("SELECT %s FROM %s ORDER BY 1", column, table)).texts().join(u',').toStdString();
    }

    static QString newPicture() { return PictureUtils::savePictureToDisk("jpeg", PictureUtils::picturePrefix); }

    // The file exists before its row does, so for a moment nothing in the store names the picture.
    // The purge has to cope with that moment.
    static QString newPictureOf(int inspectionID)
    {
        const QString path = newPicture();
        Database::current().sqlRunner().executeModifySingle(
            QueuedStatement(u"INSERT INTO inspectionpicture VALUES (?, ?)"_s, {inspectionID, path}));
        return path;
    }
};

TEST_F(CleanUpTest, WhatHangsOnALocationThatNobodyDownloadedGoesWithIt)
{
    // Location 1 has a row for a user who downloaded it, location 2 has none. Client 2, the
    // contact row of person 2 and the email of person 2 are reachable through location 2 alone.
    executeSql(uR"(
        INSERT INTO servicelocationdownloadeduser (servicelocationid, personid) VALUES (1, 7);
        INSERT INTO servicelocation (servicelocationid, name, clientid) VALUES (1, 'Kept', 1), (2, 'Gone', 2);
        INSERT INTO client VALUES (1, 'Kept'), (2, 'Gone');
        INSERT INTO servicelocationcontact VALUES (1, 1), (2, 2);
        INSERT INTO person (personid) VALUES (1), (2), (3), (4), (5);
        INSERT INTO pastinspection (pastInspectionID, serviceLocationID, inspectedByID) VALUES (1, 2, 3);
        INSERT INTO timeTrackingEntry VALUES (1, 0, 2, NULL, NULL, NULL, NULL, 4, 5, 0, 1);
        INSERT INTO personemail VALUES (1, 1), (2, 2), (3, 3);
        INSERT INTO email (emailid, emailaddress) VALUES (1, 'a'), (2, 'b'), (3, 'c'))"_s);

    EXPECT_TRUE(cleanUp());
    EXPECT_EQ(left("servicelocation", "servicelocationid"), "1");
    EXPECT_EQ(left("client", "clientid"), "1");
    // Person 2 was only a contact of the lost location. Person 1 is a contact of the kept one, 3
    // did a past inspection, and 4 and 5 stand in a time tracking entry, so these four stay,
    // though both of those records name location 2. Email 2 follows person 2, while email 3 stays
    // with person 3.
    EXPECT_EQ(left("person", "personid"), "1,3,4,5");
    EXPECT_EQ(left("email", "emailid"), "1,3");
}

TEST_F(CleanUpTest, TemplatesAndWorkOrdersThatNothingListsGoWithAllTheirRowsInOneRun)
{
    // Every chain has a row 1 that is reached from location 1 or from a person's message, and a
    // row 2 whose start is location 2 or, for messages, nothing at all.
    executeSql(uR"(
        INSERT INTO servicelocationdownloadeduser (servicelocationid, personid) VALUES (1, 7);
        INSERT INTO servicelocation (servicelocationid, name, clientid) VALUES (1, 'Kept', 1), (2, 'Gone', 1);
        INSERT INTO slinspectiontemplatetype VALUES (1, 1), (2, 2);
        INSERT INTO inspectiontemplatetype VALUES (1, 'Kept'), (2, 'Gone');
        INSERT INTO ittjobtemplate VALUES (1, 1), (2, 2);
        INSERT INTO jobTemplate VALUES (1, 'Kept'), (2, 'Gone');
        INSERT INTO service (jobtemplateserviceID, jobtemplateID, customRatingTemplateID) VALUES (1, 1, 1), (2, 2, 2);
        INSERT INTO customRatingTemplate (customRatingTemplateID) VALUES (1), (2);
        INSERT INTO customRating (customRatingID, customRatingTemplateID) VALUES (1, 1), (2, 2);
        INSERT INTO ittdynamicinspectiontemplate VALUES (1, 1), (2, 2);
        INSERT INTO dynamicInspectionTemplate (dynamicinspectionid) VALUES (1), (2);
        INSERT INTO dynamicInspectionQuestion (dynamicquestionid, dynamicinspectionid) VALUES (1, 1), (2, 2);
        INSERT INTO servicelocationSublocationTemplate VALUES (1, 1), (2, 2);
        INSERT INTO sublocationTemplate (templateId) VALUES (1), (2);
        INSERT INTO subLocation (subLocationId, subLocationTemplateId) VALUES (1, 1), (2, 2);
        INSERT INTO section (sectionId, subLocationID) VALUES (1, 1), (2, 2);
        INSERT INTO personMessage (messageID, personID) VALUES (1, 7);
        INSERT INTO message (messageID) VALUES (1), (2);
        INSERT INTO messageDetail (messageDetailID, messageID) VALUES (1, 1), (2, 2);
        INSERT INTO attachedFile (messageDetailID, fileID) VALUES (1, 1), (2, 2))"_s);

    EXPECT_TRUE(cleanUp());
    // The rows at the end of a chain lose their last reference only when those above them are
    // gone. A clean-up that took the ends first would leave row 2 here until a second run. The
    // rowid serves as the one column name that all four tables share.
    for (const char* lastOfItsChain : {"customRating", "dynamicInspectionQuestion", "section", "attachedFile"})
        EXPECT_EQ(left(lastOfItsChain, "rowid"), "1") << lastOfItsChain;
}

TEST_F(CleanUpTest, AQueuedLegacyInspectionKeepsItsAnswersWhenItsTemplatesAreWithdrawn)
{
    // Inspection 1 is queued and inspection 2 is in no list. The templates 10 and 30 that both
    // name have no rows of their own, as if a download had withdrawn them.
    executeSql(uR"(
        INSERT INTO inspection (inspectionid, serviceLocationID) VALUES (1, 1), (2, 1);
        INSERT INTO servicelocationFinishedInspections VALUES (1, 1);
        INSERT INTO inspectionjobtemplate VALUES (1, 10), (2, 10);
        INSERT INTO inspectionservice VALUES (1, 101), (2, 101);
        INSERT INTO inspectionDynamicInspection VALUES (1, 30), (2, 30);
        INSERT INTO dynamicInspectionQuestionAnswer VALUES (1, 30, 301, 'Queued'), (2, 30, 301, 'Never saved'))"_s);

    Batch ofADownload;
    // With false the batch leaves the inspection rows alone, yet it still clears the legacy detail
    // rows of inspections that no list names.
    BaseDAO().getDBCleanupQueries(ofADownload, false);
    Database::current().sqlRunner().executeModify(std::move(ofADownload));
    for (const char* table : {"inspectionjobtemplate", "inspectionservice", "inspectionDynamicInspection",
                              "dynamicInspectionQuestionAnswer"})
        EXPECT_EQ(left(table, "inspectionid"), "1") << table;
}

TEST_F(CleanUpTest, InspectionsThatAreNotUploadedStayWithTheirLocationsAndPictures)
{
    // Inspections 1 to 3 are each in another list, 4 is in none but gets spared below, 5 is in
    // none, and 6 is queued at location 99, which has no row. The list entry for 77 names an
    // inspection that does not exist.
    executeSql(uR"(
        INSERT INTO servicelocation (servicelocationid, name, clientid)
            VALUES (1, 'Saved', 1), (2, 'Queued', 1), (3, 'Unconfirmed', 1), (4, 'In progress', 1), (5, 'Abandoned', 1);
        INSERT INTO inspection (inspectionid, serviceLocationID, UID)
            VALUES (1, 1, NULL), (2, 2, 'b'), (3, 3, 'c'), (4, 4, 'current'), (5, 5, NULL), (6, 99, 'no location');
        INSERT INTO servicelocationUnfinishedInspections VALUES (1, 1), (1, 77);
        INSERT INTO servicelocationFinishedInspections VALUES (2, 2), (99, 6);
        INSERT INTO servicelocationUnconfirmedInspections VALUES (3, 3, 300))"_s);
    // The sparing goes by UID and lasts as long as the store is open, which the restart at the end
    // makes use of.
    Database::current().spareInspection(u"current"_s);
    QStringList pictures;
    for (int id = 1; id <= 6; ++id)
        pictures.append(newPictureOf(id));

    // First the queries without the inspections: location 5 goes because its inspection is in no
    // list, but inspection 5 itself has to stay.
    Batch withoutInspections;
    BaseDAO().getDBCleanupQueries(withoutInspections, false);
    Database::current().sqlRunner().executeModify(std::move(withoutInspections));
    EXPECT_EQ(left("servicelocation", "servicelocationid"), "1,2,3,4");
    EXPECT_EQ(left("inspection", "inspectionid"), "1,2,3,4,5,6");

    EXPECT_TRUE(cleanUp());
    EXPECT_EQ(left("inspection", "inspectionid"), "1,2,3,4,6");
    // The entry for 77 goes too, since it leads to no inspection.
    EXPECT_EQ(left("servicelocationUnfinishedInspections", "inspectionid"), "1");
    EXPECT_EQ(left("servicelocationFinishedInspections", "inspectionid"), "2,6");
    // The list counts from 0 and the ids from 1. Picture 5 is the one whose inspection was
    // removed, so its file is the one that must be gone.
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(isPictureInImagesDirectory(pictures[id - 1]), id != 5) << id;

    // After a restart nobody spares "current" any more, and inspection 4 is treated like 5 before
    // it.
    restartStore();
    EXPECT_TRUE(cleanUp());
    EXPECT_EQ(left("inspection", "inspectionid"), "1,2,3,6");
}

TEST_F(CleanUpTest, OnlyTheSnapshotsThatDeletesLeftBehindGo)
{
    // The records of deletes name 9 to 12. No snapshot is stored for 12, so its record has nothing
    // left to remove and must still be cleared.
    executeSql(uR"(
        INSERT INTO inspection (inspectionid, serviceLocationID, UID)
            VALUES (1, 1, 'a'), (2, 1, 'taker'), (4, 1, 'c'), (6, 1, NULL);
        INSERT INTO servicelocationUnfinishedInspections VALUES (1, 1), (1, 2), (1, 4), (1, 6);
        INSERT INTO deletedSnapshot VALUES (9, 'e'), (10, NULL), (11, 'f'), (12, 'g'))"_s);
    const struct {
        const char* id;
        const char* UID;
        bool stays;
    } snapshots[] = {
        {"1", "a", true},       // Its own row.
        {"2", "b", true},       // A row of another has its id.
        {"3", "c", true},       // A row of its UID has another id.
        {"5", "d", true},       // No row has either, as after a relisting that skipped it or a restored store.
        {"6", nullptr, true},   // Of an older store, whose rows have no UID.
        {"7", nullptr, true},   // The same, without a row.
        {"9", "e", false},      // A delete left it.
        {"10", nullptr, false}, // The same, of an older store.
    };
    // The UID is part of the stored snapshot, and a null one stands for what older stores wrote.
    for (const auto& [id, UID, stays] : snapshots) {
        const auto inspection = make<Inspection>();
        inspection->setId(QString::fromLatin1(id));
        inspection->setUID(UID ? QString::fromLatin1(UID) : QString());
        ASSERT_TRUE(snapshot::store(inspection->id(), *snapshot::bytesOf(inspection)));
    }
    // Neither can be read for a UID. What sets them apart is that a delete is recorded for 11 and
    // none for 8.
    PersistenceStore::current().setValue(u"insp8"_s, "damaged");
    PersistenceStore::current().setValue(u"insp11"_s, "damaged");
    ASSERT_TRUE(PersistenceStore::current().flush());

    EXPECT_TRUE(cleanUp());
    for (const auto& [id, UID, stays] : snapshots)
        EXPECT_EQ(snapshot::exists(QString::fromLatin1(id)), stays) << id;
    EXPECT_TRUE(snapshot::exists(u"8"_s)) << "nothing tells whose it is";
    EXPECT_FALSE(snapshot::exists(u"11"_s)) << "its delete left it";
    EXPECT_EQ(left("deletedSnapshot", "inspectionid"), "");
}

TEST_F(CleanUpTest, ThePurgeSparesPinnedPicturesAndThoseWhoseRowIsStillQueued)
{
    const QString unused = newPicture();
    const QString pinned = newPicture();
    // Two pins hold the same picture. The second is a temporary that ends with its own statement,
    // and its end must not release the first.
    auto pin = PicturePin(pinned);
    PicturePin{pinned}; // A second user, who leaves at once.

    // The clean-up is only queued here, so both pictures below come into being after it was asked
    // for.
    BaseDAO().cleanUpDB();
    QString late;
    // This callback runs while the test waits, after a job that was queued behind the clean-up's
    // first one. It creates a picture at a time when a purge may already be under way.
    Database::current().sqlRunner().runInBackground([] {}, {&receiver, [&] { late = newPictureOf(1); }});
    const QString early = newPictureOf(1);
    waitForWrites();
    EXPECT_FALSE(isPictureInImagesDirectory(unused));
    for (const QString& path : {pinned, early, late})
        EXPECT_TRUE(isPictureInImagesDirectory(path));

    // Lets go of the last pin, after which the picture is as unused as the first one was.
    pin = {};
    cleanUp();
    EXPECT_FALSE(isPictureInImagesDirectory(pinned));
}

TEST_F(CleanUpTest, NoPictureIsDeletedWhenTheStoreFails)
{
    // Without the table the store cannot say which pictures are in use. A failed query must not
    // count as an empty answer, or every picture would look unused; the direct purge is held to
    // the same rule as the whole clean-up.
    const QString picture = newPicture();
    executeSql(u"DROP TABLE inspectionpicture"_s);
    EXPECT_FALSE(cleanUp());
    BaseDAO().deleteUnusedPictures();
    waitForWrites();
    EXPECT_TRUE(isPictureInImagesDirectory(picture));
}

} // namespace
} // namespace vz::test
