/*
 * Checks the answer that a device downloads for its locations, first through calls to the server
 * and then by building the data directly from a world. The calls cover which locations are listed,
 * what comes along with them and which arguments are refused. The direct checks walk the whole
 * tree of records to compare it with the demo constants, and count the large data set.
 */
#include "devserver/world/Download.h"
#include "ServerTest.h"

#include <QSet>

namespace vz::test {
namespace {

using testing::UnorderedElementsAre;

class Download : public ServerTest {
protected:
    Outcome download(const Value& ids)
    {
        return call(destinations::download, u"getAllServiceLocationInfo"_s,
                    {fieldDivisions, ids, demo::serviceProviderID});
    }

    // Division IDs travel as one comma-separated text, whereas location IDs travel as a list of
    // integers.
    const QString fieldDivisions = demo::north.id + u',' + demo::south.id;
};

// Keeps the order and any repeats of the records, so callers that want distinct values put the
// result into a set.
QStringList idsOf(const Value& records, QStringView idField = u"id")
{
    QStringList ids;
    for (const Value& record : records.to<List<Value>>())
        ids.append(record[idField].to<QString>());
    return ids;
}

TEST_F(Download, ListsTheLocationsOfTheDivisionsAndOfThoseBelow)
{
    const auto listed = [this](const QString& divisions) {
        return idsOf(call(destinations::download, u"getDownloadableServiceLocations"_s, {divisions}).result);
    };
    EXPECT_EQ(listed(demo::headOffice.id).size(), demo::locationCount);
    EXPECT_EQ(listed(fieldDivisions).size(), demo::fieldLocationCount);
}

TEST_F(Download, BringsEachLocationOnceWithAllItNeedsAndNothingElse)
{
    const int harborPoint = demo::harborPoint.id.toInt();
    // Harbor Point is asked for twice and Lakeside once, yet one location comes back: repeats
    // collapse, and Lakeside is left out under these divisions.
    const Value answer = download(List<int>{harborPoint, demo::lakeside.id.toInt(), harborPoint}).result;

    const auto locations = answer[u"sls"].to<RefList<ServiceLocation>>();
    ASSERT_EQ(locations.size(), 1);
    EXPECT_EQ(locations.first()->downloadTime(), clock.now());
    // Compared as ordered lists, so the location's own type IDs and the delivered types must agree
    // in sequence too.
    EXPECT_EQ(locations.first()->inspectionTemplateTypeIDList().toQList(),
              idsOf(answer[u"itts"], u"inspectionTemplateTypeID"));
    EXPECT_THAT(idsOf(answer[u"contacts"]), UnorderedElementsAre(demo::client.personID, demo::requester.personID));
    EXPECT_THAT(idsOf(answer[u"jts"]), UnorderedElementsAre(demo::officeCleaning.id, demo::restroomCare.id,
                                                            demo::floorCare.id, demo::deepClean.id));
    EXPECT_THAT(idsOf(answer[u"crts"]),
                UnorderedElementsAre(demo::threeLevels.id, demo::fiveLevels.id, demo::tenPoints.id));
    EXPECT_THAT(idsOf(answer[u"cqts"]), UnorderedElementsAre(demo::siteReview.id, demo::supplies.id, demo::safety.id));
    EXPECT_THAT(idsOf(answer[u"ssas"]), UnorderedElementsAre(demo::firstImpressions.id, demo::auditPoints.id));
    EXPECT_EQ(idsOf(answer[u"subtemplates"]).size(), 1);
}

TEST_F(Download, RejectsIdsSentAsTexts)
{
    // The same ID is accepted as an integer in the test above, so the refusal is due to its type.
    EXPECT_FALSE(download(QStringList{demo::harborPoint.id}).fault.isEmpty());
    EXPECT_EQ(server.takeRejections().size(), 1);
}

/// Adds "id name" for everything that `value` reaches.
void collectNames(const Value& value, QSet<QString>& names)
{
    // The kind of record is not known here, so all three pairs of fields are tried on each one.
    // Pairs that a record lacks add entries that no lookup matches, since a lookup holds a full ID
    // and name.
    for (const auto& [id, name] : {std::pair{u"id", u"name"},
                                   {u"jobTemplateServiceID", u"name"},
                                   {u"inspectionTemplateTypeID", u"inspectionTemplateTypeName"}})
        names.insert(value[id].to<QString>() + u' ' + value[name].to<QString>());
    for (const auto* children :
         {u"jobTemplateServices", u"trackingItems", u"customRatings", u"subLocations", u"sections"}) {
        // Children can have children of their own, such as sections within sublocations. The
        // descent ends at a record with no entries under these fields.
        for (const Object::Member& child : entriesOf(value[children]))
            collectNames(child.value, names);
    }
}

TEST_F(Download, HoldsWhatTheDemoHeaderNames)
{
    QSet<QString> names;
    for (const Object::Member& list : entriesOf(dev::downloadOf(server.world()))) {
        for (const Value& record : list.value.to<List<Value>>())
            collectNames(record, names);
    }
    using namespace demo;
    // ID and name are looked up as one text, so a constant fails if either part differs from the
    // data, even when both occur in separate records.
    for (const Named& named : {cleanCounter, emptyBins, sweepFloor, entranceGlass, disinfectFixtures, countertop,
                               displayGlass, meetsStandard, needsWork, unacceptable, groundFloor, lobby,
                               groundRestrooms, secondFloor, parkingGarage, safetyWalk, quarryRoad, passFail})
        EXPECT_TRUE(names.contains(named.id + u' ' + named.name)) << qPrintable(named.name);
}

TEST_F(Download, TheLargeDataSetHasItsPromisedSize)
{
    dev::World world = dev::largeWorld();
    const Value answer = dev::downloadOf(world, world.locationsOf(world.account(demo::field.userName)->divisionIDs));

    const QStringList names = idsOf(answer[u"sls"], u"name");
    // Sets count distinct values, so a repeated name or service ID would lower the total and fail
    // the check.
    EXPECT_EQ(QSet(names.begin(), names.end()).size(), 2'000);
    QStringList serviceIDs;
    for (const auto& jobTemplate : answer[u"jts"].to<RefList<JobTemplate>>())
        serviceIDs += idsOf(jobTemplate->jobTemplateServices(), u"jobTemplateServiceID");
    EXPECT_EQ(QSet(serviceIDs.begin(), serviceIDs.end()).size(), 50'000);

    const auto largest = world.jobTemplates.value(demo::largestLocation.id)->jobTemplateServices();
    EXPECT_EQ(largest.size(), 1'000);
    // Looks for a service with a number of tracking items other than five; finding none means that
    // the 1,000 services hold 5,000 items.
    EXPECT_FALSE(largest.find([](const auto& service) { return service->trackingItems().size() != 5; }));
}

} // namespace
} // namespace vz::test
