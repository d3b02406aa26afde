// The text of a printed code, as the scanner reads it.
#include "FuzzTarget.h"
#include "platform/Settings.h"
#include "platform/storage/PersistenceStore.h"
#include "platform/storage/ProtectedStorage.h"
#include "shell/scanning/BarcodeScannerUtil.h"
#include "store/BaseDAO.h"
#include "store/sql/Database.h"
#include "support/FakeDevice.h"

namespace vz::fuzz {
namespace {

/// An empty store, in which a code's place is looked up.
struct Store {
    // The members are built before this body runs, so the database is there to be created and
    // updated.
    Store()
    {
        Settings::setCurrent({.serverUrl = QUrl(u"https://server.example/"_s), .webDomain = u"codes.example"_s});
        check(BaseDAO().createAndUpdateDatabase(), "the store is created");
        // Work still queued would otherwise run alongside the first lookup.
        database.sqlRunner().waitUntilIdle();
    }

    // Declared first, because the two storages below take its folder as they are built.
    test::FakeDevice device;
    PersistenceStore persistence{device.dataFolder};
    ProtectedStorage protectedStorage{device.dataFolder};
    Database database;
};

} // namespace

std::vector<QByteArray> seeds()
{
    return {"1000123",
            "A0RS",
            "9211401",
            "9E2FYZ",
            "DZZ",
            "https://codes.example/?serviceLocationID=00123",
            "https://codes.example/?sectionHash=6111&guid=1",
            "codes.example/x?sublocationHash=611"};
}

void run(QByteArrayView input)
{
    // Built at the first input and shared by all later ones, since a new store for each would slow
    // the fuzzer.
    static const Store store;
    const auto result = BarcodeScannerUtil::decode(QString::fromUtf8(input));
    // The answer is dropped: it only matters that a decoded type can be asked about.
    if (result)
        BarcodeScannerUtil::isSection(result->type);
}

} // namespace vz::fuzz
