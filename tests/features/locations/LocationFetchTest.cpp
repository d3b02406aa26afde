#include "features/locations/list/LocationFetch.h"
#include "model/locations/ServiceLocation.h"
#include "store/ServiceLocationDAO.h"
#include "support/store/SampleLocations.h"
#include "support/store/StoreFixture.h"

namespace vz::test {
namespace {

using Locations = RefList<ServiceLocationListBase>;

class LocationFetchTest : public StoreFixture {
protected:
    /// Of the sample's three locations only Harbor Tower has a download time.
    static LocationDownload named(const QString& harborTowerName, const QString& airportName)
    {
        const LocationDownload download = sampleDownload();
        download.locations.at(0)->setName(harborTowerName);
        download.locations.at(1)->setName(airportName);
        return download;
    }

    bool isDueAfter(int days, const Locations& stored)
    {
        clock.setNow(QDateTime::fromMSecsSinceEpoch(1773000000000).addDays(days));
        return LocationFetch::isDue(stored, ann);
    }

    static Locations reversed(const Locations& locations)
    {
        const Locations backwards;
        for (const auto& location : locations)
            backwards.prepend(location);
        return backwards;
    }

    const ServiceLocationDAO dao;
};

// All are downloaded together, so the one that the store orders last stands for the rest, whatever order they come in.
// The store orders names by their UTF-8 bytes, where a character beyond U+FFFF comes after every other.
TEST_F(LocationFetchTest, TheLocationLastByNameInTheStoreTellsWhetherTheListIsDueWhateverTheirOrder)
{
    for (const auto& [harborTower, airport] :
         {std::pair{u"Harbor Tower"_s, u"Airport"_s}, {u"\U0001F3E2 Tower"_s, u"\uFF21irport"_s}}) {
        SCOPED_TRACE(harborTower.toStdString());
        ASSERT_TRUE(storeDownload(named(harborTower, airport)));
        const Locations byName = dao.loadServiceLocationList(ann);
        ASSERT_EQ(byName.last()->name(), harborTower);

        for (const Locations& stored : {byName, reversed(byName), dao.loadServiceLocationsToArrange(ann)}) {
            EXPECT_FALSE(isDueAfter(6, stored));
            EXPECT_TRUE(isDueAfter(8, stored));
        }
    }
}

} // namespace
} // namespace vz::test
