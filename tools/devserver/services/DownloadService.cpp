/*
 * Lists the locations that can be downloaded and delivers the full data of chosen ones. Both calls
 * start from the divisions named in the request; the second narrows them by ID and leaves the
 * building of the answer to downloadOf.
 */
#include "devserver/Router.h"
#include "devserver/services/Services.h"
#include "devserver/world/Caller.h"
#include "devserver/world/Download.h"
#include "model/ServerContract.h"

#include <QSet>

namespace vz::dev {

namespace {

class DownloadService {
public:
    explicit DownloadService(const World& world) : m_world(world) {}

    Value downloadableLocations(const QString& divisionIDCSV)
    {
        const RefList<ServiceLocationListBase> rows;
        for (const auto& location : m_world.locationsOf(divisionIDCSV.split(u','))) {
            // A row carries just the ID and the name, not the whole location.
            const auto row = make<ServiceLocationListBase>();
            row->setId(location->id());
            row->setName(location->name());
            rows.append(row);
        }
        return rows;
    }

    Value allLocationInfo(const QString& divisionIDCSV, const QList<int>& locationIDs, const QString& serviceProviderID)
    {
        expectProvider(m_world, serviceProviderID);
        const QSet<int> wanted(locationIDs.begin(), locationIDs.end());
        auto locations = m_world.locationsOf(divisionIDCSV.split(u','));
        // Wanted IDs outside these divisions are passed over without an error: if the divisions
        // hold 1, 2 and 3, and 2 and 9 are wanted, the answer covers 2.
        locations.removeIf([&](const auto& location) { return !wanted.contains(location->id().toInt()); });
        return downloadOf(m_world, locations);
    }

private:
    const World& m_world;
};

} // namespace

void addDownloadService(Router& router, World& world)
{
    const auto service = std::make_shared<DownloadService>(world);
    router.addOperation(destinations::download, u"getDownloadableServiceLocations"_s, service,
                        &DownloadService::downloadableLocations);
    // Two operation names lead to the same method, so a change to its rows affects both.
    router.addOperation(destinations::download, u"getServiceLocationsDropDownByClientDivisionID"_s, service,
                        &DownloadService::downloadableLocations);
    router.addOperation(destinations::download, u"getAllServiceLocationInfo"_s, service,
                        &DownloadService::allLocationInfo);
}

} // namespace vz::dev
