// A stored inspection, as the store reads it back.
#include "FuzzTarget.h"
#include "model/ServerContract.h"
#include "model/inspection/Inspection.h"
#include "platform/storage/PersistenceStore.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/storage/Zlib.h"
#include "store/inspections/Snapshot.h"

#include <QTemporaryDir>

namespace vz::fuzz {
namespace {

const QString id = u"1"_s;
const QString key = u"insp1"_s; ///< Where the store keeps the snapshot of `id`.

/// The uncompressed stream, which the fuzzer can change more usefully than a compressed one.
QByteArray contentOf(const QByteArray& snapshot)
{
    return zlib::uncompressed(snapshot, snapshot.size() * 1000).value();
}

/// The store, and the sealing of the sign-off digest that a save asks for, as on a device.
PersistenceStore& store()
{
    static const QTemporaryDir folder;
    static PersistenceStore store(folder.path());
    static ProtectedStorage protectedStorage(folder.path());
    return store;
}

} // namespace

std::vector<QByteArray> seeds()
{
    store();
    const auto inspection = make<Inspection>();
    inspection->setId(id);
    inspection->setUID(u"c0ffee"_s);
    inspection->setNotes(u"Lobby floor is wet"_s);
    inspection->setCompletedDate(QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
    inspection->setClientSignaturePaths(u"300 100 M 10 10 L 20 30 "_s);
    inspection->setSignoffPassword(u"5f4dcc3b5aa765d61d8327deb882cf99"_s);
    const auto floors = make<JobTemplateService>();
    floors->setJobTemplateServiceID(u"5"_s);
    inspection->setServiceList({floors, make<JobTemplateService>()});
    inspection->setCurrentService(floors);
    inspection->setAreas({u"All areas"_s, u"Lobby"_s});

    std::vector<QByteArray> seeds{contentOf(*snapshot::bytesOf(make<Inspection>())),
                                  contentOf(*snapshot::bytesOf(inspection))};
    // Every member of every record, for the fuzzer to take apart.
    inspection->setSublocations(everyRecord(classAliases()));
    seeds.push_back(contentOf(*snapshot::bytesOf(inspection)));
    return seeds;
}

void run(QByteArrayView input)
{
    // The stream as it is stored, and then its content in a sound stream.
    store().setValue(key, input.toByteArray());
    snapshot::load(id);
    store().setValue(key, zlib::compressed(input).value());
    const auto inspection = snapshot::load(id);
    if (!inspection)
        return;

    // An inspection that could be opened is saved again, and must open once more.
    const auto bytes = snapshot::bytesOf(inspection);
    if (!bytes)
        return;
    store().setValue(key, *bytes);
    check(snapshot::load(id) != nullptr, "a loaded inspection that is saved loads again");
}

} // namespace vz::fuzz
