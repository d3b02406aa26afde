#include "bench/Figure.h"
#include "model/ServerContract.h"
#include "model/inspection/Inspection.h"
#include "model/people/CurrentUser.h"
#include "platform/amf/Amf.h"
#include "platform/device/Clock.h"
#include "platform/records/Conversions.h"
#include "platform/storage/DurableFile.h"
#include "platform/storage/PersistenceStore.h"
#include "platform/storage/Zlib.h"
#include "session/AppData.h"
#include "session/Autosave.h"
#include "store/InspectionDAO.h"
#include "store/sql/Database.h"
#include "support/FakeDevice.h"

namespace vz::bench {
namespace {

constexpr int serviceCount = 1000;
constexpr int trackingItemsPerService = 5;

/// Each tracking item has one committed entry, and one service in twenty a rating that is still pending.
RefList<JobTemplateService> ratedServices()
{
    const auto rating = make<CustomRating>();
    rating->setId(u"1"_s);
    const RefList<JobTemplateService> services;
    for (int number = 0; number < serviceCount; ++number) {
        const auto service = make<JobTemplateService>();
        service->setJobTemplateServiceID(idText(10'000 + number));
        service->setName(u"Clean and restock room %1"_s.arg(number));
        service->currentDetail()->setRating(number % 20 == 0 ? rating : nullptr);
        for (int place = 0; place < trackingItemsPerService; ++place) {
            const int itemNumber = number * trackingItemsPerService + place;
            const auto entry = make<InspectionDetail>();
            entry->setRating(rating);
            entry->setNotes(place == 0 ? u"Dust on the sill of window %1"_s.arg(number) : u""_s);
            const auto item = make<TrackingItem>();
            item->setId(idText(50'000 + itemNumber));
            item->setName(u"Fixture %1"_s.arg(itemNumber));
            item->currentDetail();
            item->details().append(entry);
            service->trackingItems().append(item);
        }
        services.append(service);
    }
    return services;
}

Ref<Inspection> startInspection()
{
    const auto location = make<ServiceLocation>();
    location->setId(u"1"_s);
    const auto user = make<CurrentUser>();
    user->setPersonID(u"1"_s);
    auto inspection = InspectionDAO().createNewInspection(location, *user);
    Database::current().sqlRunner().waitUntilIdle();
    inspection->setServiceList(ratedServices());
    return inspection;
}

/// The floor of a save: the app's own compression of the encoded snapshot, and its durable write.
void compressAndWrite(const QByteArray& bytes, const QString& path)
{
    if (!writeFileDurably(path, zlib::compressed(bytes).value()))
        qFatal("The baseline could not be written.");
}

/// A save of the inspection, against the floor of one. `beforeEachSave` runs outside the timing, `asSaved` within it.
/// Each is the time that the saving thread spends from the call to its end, until all is on the disk: what the save
/// does on other threads meanwhile (compressing the parts of its snapshot, reading the pictures of the services that
/// its copy shares) it waits for, and the floor compresses on the same threads.
Measurement overFloor(const std::function<void(Inspection&)>& beforeEachSave = {},
                      const std::function<void(Inspection&)>& asSaved = {})
{
    const test::FakeDevice device;
    const SystemClock clock;
    PersistenceStore persistence(device.dataFolder);
    Database database;
    AppData appData;
    Autosave saver;
    if (!BaseDAO().createAndUpdateDatabase())
        qFatal("The store could not be created.");
    appData.setCurrentInspection(startInspection());
    Inspection& inspection = *appData.currentInspection();

    const auto save = [&] {
        if (asSaved)
            asSaved(inspection);
        if (!saver.saveInspectionInProgress())
            qFatal("The inspection was not saved.");
    };
    save();
    const auto saved = InspectionDAO().loadInspection(inspection.id());
    if (!saved || saved->serviceList().size() != serviceCount)
        qFatal("The inspection cannot be read back.");
    const QByteArray bytes = amf::encode(saved, classAliases()).value();
    const Sample saving = [&] {
        if (beforeEachSave)
            beforeEachSave(inspection);
        return millisecondsOf(save);
    };
    return ratio(saving, timed([&] { compressAndWrite(bytes, device.dataFolder + "/baseline"_L1); }), 21);
}

const Figure autosave("autosave", 4, [] { return overFloor(); });

/// An entry rated and committed, and the save that its commit brings; here the autosave's, until the commit saves
/// by itself.
const Figure commitSave("commit-save", 4, [] {
    int round = 0;
    return overFloor({}, [&](Inspection& inspection) {
        const auto service = inspection.serviceList().at(round++ % serviceCount);
        const auto item = service->trackingItems().first();
        item->currentDetail()->setRating(item->details().first()->rating());
        item->currentDetail()->setNotes(u"Checked in round %1"_s.arg(round));
        inspection.addDetails();
    });
});

} // namespace
} // namespace vz::bench
