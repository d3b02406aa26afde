/*
 * Saves the current inspection while it is being edited and compares the live objects with what
 * InspectionDAO or a query reads back. Autosave is given no inspection, so each test first makes
 * one current in an AppData. Entries still being typed are committed in the stored graph, while
 * the live graph keeps them pending. The other tests cover the recorded pictures, an inspection
 * that is already queued, and changes that arrive during a save.
 */
#include "session/Autosave.h"
#include "session/AppData.h"
#include "store/InspectionDAO.h"
#include "store/sql/Database.h"
#include "support/store/SampleLocations.h"
#include "support/store/StoreFixture.h"

namespace vz::test {
namespace {

using AutosaveTest = StoreFixture;

TEST_F(AutosaveTest, CommitsWhatIsPendingInTheStoredGraphOnlyAndKeepsItsLinks)
{
    ASSERT_TRUE(storeDownload());
    AppData data;
    const auto inspection = startInspection();
    data.setCurrentInspection(inspection);
    // Picks a service that has a tracking item, since first() below needs one.
    const auto service = inspection->serviceList().find([](const auto& s) { return !s->trackingItems().isEmpty(); });
    const auto item = service->trackingItems().first();
    item->currentDetail()->setNotes(u"Cracked"_s);
    // These links point at objects of the live graph. In the stored graph they have to lead to the
    // counterparts there, which the comparisons after loading check.
    inspection->setCurrentService(service);
    inspection->setCurrentTrackingItem(item);
    inspection->setCurrentSublocation(inspection->sublocations().at(1).to<Ref<SubLocation>>());

    ASSERT_TRUE(Autosave().saveInspectionInProgress());

    waitForWrites();
    // The live item must look untouched: its entry is still pending, has no sublocation, and the
    // inspection is not marked as completed.
    EXPECT_TRUE(item->details().isEmpty());
    EXPECT_FALSE(item->currentDetail()->subLocation());
    EXPECT_FALSE(inspection->completedDate().isValid());
    const auto stored = InspectionDAO().loadInspection(inspection->id());
    // Loading makes new objects, so the service is found by its position, which saving has to
    // preserve.
    const auto storedService = stored->serviceList().at(inspection->serviceList().indexOf(service));
    const auto storedItem = storedService->trackingItems().first();
    EXPECT_EQ(stored->currentService(), storedService);
    EXPECT_EQ(stored->currentTrackingItem(), storedItem);
    EXPECT_EQ(storedItem->service(), storedService);
    ASSERT_EQ(storedItem->details().size(), 1);
    // The pending entry had no sublocation of its own; committing it in the stored graph gives it
    // the inspection's current one.
    EXPECT_EQ(storedItem->details().first()->subLocation(), stored->currentSublocation());
}

TEST_F(AutosaveTest, RecordsThePicturesOfTheCommittedEntriesOfTheServicesThatItCopiesAndOfThoseThatItShares)
{
    ASSERT_TRUE(storeDownload());
    AppData data;
    const auto inspection = startInspection();
    data.setCurrentInspection(inspection);
    const auto services = inspection->serviceList().toQList();
    ASSERT_GE(services.size(), 3);
    // Appends an entry straight to the details, which makes it a committed one, unlike
    // currentDetail(), which is still pending.
    const auto committedWith = [](const Ref<ServiceBase>& item, const QString& picture) {
        const auto entry = make<InspectionDetail>();
        entry->setImageURL(picture);
        item->details().append(entry);
    };
    // Nothing pending in the first, so the copy shares it; a picture pending in the second, which it copies.
    committedWith(services[0], u"images/shared.jpg"_s);
    if (!services[0]->trackingItems().isEmpty())
        committedWith(services[0]->trackingItems().first(), u"images/shared-item.jpg"_s);
    committedWith(services[1], u"images/copied.jpg"_s);
    services[1]->currentDetail()->setImageURL(u"images/pending.jpg"_s);
    // Comes after the copied service, so that recording which ended at the first copy would miss
    // this picture.
    committedWith(services[2], u"images/last.jpg"_s);
    // One without its id yet is saved another way.
    waitForWrites();
    ASSERT_FALSE(inspection->id().isNull());

    ASSERT_TRUE(Autosave().saveInspectionInProgress());

    waitForWrites();
    QStringList recorded;
    for (const Row& row :
         query(u"SELECT picturepath FROM inspectionpicture WHERE inspectionid = ?"_s, {inspection->id()}).rows)
        recorded.append(row.text("picturepath"));
    // The query sets no order, so both lists are sorted before they are compared.
    recorded.sort();
    // The pending picture belongs here too, because the save commits it in its copy of the second
    // service.
    QStringList expected{u"images/copied.jpg"_s, u"images/last.jpg"_s, u"images/pending.jpg"_s, u"images/shared.jpg"_s};
    if (!services[0]->trackingItems().isEmpty())
        expected.append(u"images/shared-item.jpg"_s);
    expected.sort();
    EXPECT_EQ(recorded, expected);
    // In the live graph the second service still has its one committed entry, and the pending one
    // keeps its content.
    EXPECT_TRUE(services[1]->details().size() == 1 && services[1]->currentDetail()->hasContent());
}

TEST_F(AutosaveTest, SkipsATickThatCannotReadWhetherTheInspectionIsQueuedAndLeavesItQueued)
{
    ASSERT_TRUE(storeDownload());
    AppData data;
    const auto inspection = startInspection();
    data.setCurrentInspection(inspection);
    // Passing true queues the inspection, which puts it in the finished table that is counted
    // below.
    ASSERT_TRUE(InspectionDAO().saveInspection(inspection, true));
    // The read that tells a queued inspection fails, while the save itself would still go through.
    executeSql(u"DROP TABLE servicelocationUnconfirmedInspections"_s);

    EXPECT_FALSE(Autosave().saveInspectionInProgress());
    EXPECT_EQ(countRows(u"servicelocationFinishedInspections"_s), 1);
    // Taking the failed read for "not queued" could let the save file the inspection here as
    // unfinished, and it would drop out of the queue.
    EXPECT_EQ(countRows(u"servicelocationUnfinishedInspections"_s), 0);
}

TEST_F(AutosaveTest, WhatChangesWhileTheSaveRunsIsLeftUnsavedForTheNextSave)
{
    ASSERT_TRUE(storeDownload());
    AppData data;
    const auto inspection = startInspection();
    data.setCurrentInspection(inspection);
    Autosave autosave;
    EXPECT_TRUE(autosave.hasUnsavedChanges()) << "Nothing of it is stored yet";
    // Its id is still to come, and the save runs the answers of the store while it waits for it.
    ASSERT_TRUE(inspection->id().isNull());
    // The job itself does nothing; its callback is what matters. It runs while the save waits for
    // the id, and so changes the notes in the middle of that save.
    Database::current().sqlRunner().runInBackground(
        [] {}, Callback<>::detached([&] { inspection->setClientNotes(u"Late"_s); }));

    ASSERT_TRUE(autosave.saveInspectionInProgress());
    // The first save stores the state from before the callback, without the late notes.
    EXPECT_TRUE(InspectionDAO().loadInspection(inspection->id())->clientNotes().isNull());
    // A successful save may clear just the changes it has stored. Clearing the mark for the late
    // notes as well would keep them from being saved later.
    EXPECT_TRUE(autosave.hasUnsavedChanges());

    ASSERT_TRUE(autosave.saveInspectionInProgress());
    EXPECT_EQ(InspectionDAO().loadInspection(inspection->id())->clientNotes(), u"Late"_s);
    EXPECT_FALSE(autosave.hasUnsavedChanges());
    // Changes an object below the inspection, not the inspection itself, so a check of its own
    // fields alone would miss it.
    inspection->signoffName()->setLastName(u"Marsh"_s);
    EXPECT_TRUE(autosave.hasUnsavedChanges()) << "A change deep in the graph";
}

} // namespace
} // namespace vz::test
