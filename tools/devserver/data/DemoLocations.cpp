/*
 * Adds the demo's forty locations to the world. The kind of building in each row supplies the
 * template ids, so that locations of one kind are set up alike. addLocations takes each row
 * through locationOf, which applies the kind, then through addSite, which adds client, contacts
 * and address and registers the location, and at last through addCodeHashes. The clients and
 * people must be in the world before this runs, because names and contacts are read from them on
 * the spot.
 */
#include "devserver/data/DemoParts.h"
#include "model/Constants.h"

namespace vz::dev::demo {

namespace {

/// The templates that one kind of building has.
struct Kind {
    // Ids of the rows in DemoJobTemplates.cpp, from a constant or written out, such as 34 for
    // Clinical Cleaning.
    QStringList jobTemplateIDs;
    QStringList questionTemplateIDs;
    // The places in work orders have ids that begin with these: 631 at cedarClinic goes with 63 of
    // the clinics, and 622 at elmCourt with 62 of the offices.
    QStringList subLocationTemplateIDs;
    QStringList ssaTemplateIDs;
    QStringList typeIDs;
    // Decides both the display type and the decimal places in locationOf. Of the kinds below, only
    // clinic sets it.
    bool scoresAsNumbers = false;
};

const Kind tower{{officeCleaning.id, restroomCare.id, floorCare.id},
                 {siteReview.id, supplies.id},
                 {"61"},
                 {firstImpressions.id},
                 {routineInspection.id, quarterlyAudit.id, safetyWalk.id}};
// Lists left out at the end are empty, so an office has no ssa templates and no inspection types.
const Kind office{{officeCleaning.id, restroomCare.id}, {supplies.id}, {"62"}};
// The empty braces hold the place of ssaTemplateIDs; without them, safetyWalk would land there.
const Kind civic{{officeCleaning.id, restroomCare.id, "38"}, {supplies.id}, {"62"}, {}, {safetyWalk.id}};
// Here the empty braces skip the inspection types to reach scoresAsNumbers.
const Kind clinic{{"34", restroomCare.id}, {safety.id}, {"63"}, {"72"}, {}, true};
const Kind school{{"35", restroomCare.id, "38"}, {supplies.id}, {"64"}, {}, {safetyWalk.id}};
const Kind store{{"36", restroomCare.id}, {}, {"65"}};
const Kind warehouse{{"37", "38"}, {safety.id}, {"66"}};
const Kind hotel{{"39", floorCare.id}, {siteReview.id}, {"67"}};
const Kind kiosk{{quickCheck.id}};
// The reverse of a kiosk: question templates, but no job templates and so no services.
const Kind yard{{}, {supplies.id, safety.id}};

struct LocationRow {
    Named location;
    // Refers to one of the constants above, which live as long as the table.
    const Kind& kind;
    // Has to be a key of world.clients, where addSite finds the name and contactIDsOf the client's
    // division.
    QString clientID;
    // The location's own division, which also decides its city. It plays no part in choosing the
    // contacts; that goes by the client's division.
    Named division;
    QString street;
};

const LocationRow locations[]{
    {{"101", "Alder Grove Elementary"}, school, "203", north, "410 Alder Grove Road"},
    {{"102", "Atrium Business Center"}, office, meridian.id, south, "75 Commerce Way"},
    {birchStreet, kiosk, meridian.id, north, "12 Birch Street"},
    {{"104", "Bayview Medical Pavilion"}, clinic, "202", south, "2200 Bayview Boulevard"},
    {cedarClinic, clinic, "202", north, "88 Cedar Hill Drive"},
    {{"106", "Central Library"}, civic, "206", north, "1 Library Square"},
    {{"107", "Copperfield Market"}, store, "204", south, "640 Copperfield Avenue"},
    {{"108", "Dockside Distribution Center"}, warehouse, "205", south, "9 Terminal Road"},
    {elmCourt, office, meridian.id, north, "300 Elm Court"},
    {{"110", "Evergreen Middle School"}, school, "203", south, "1550 Evergreen Parkway"},
    {{"111", "Ferry Terminal"}, civic, "206", north, "2 Ferry Landing"},
    {{"112", "Foxglove Commons"}, office, meridian.id, south, "48 Foxglove Lane"},
    {{"113", "Granite Ridge High School"}, school, "203", north, "7700 Granite Ridge Road"},
    {harborPoint, tower, meridian.id, north, "100 Harbor Point Plaza"},
    {{"115", "Hawthorne Urgent Care"}, clinic, "202", south, "915 Hawthorne Street"},
    {{"116", "Ironworks Lofts"}, office, meridian.id, north, "27 Foundry Row"},
    {{"117", "Juniper Square Outlet"}, store, "204", north, "5 Juniper Square"},
    {{"118", "Kingfisher Inn"}, hotel, "207", south, "33 Kingfisher Quay"},
    {{"119", "Larkspur Dental Group"}, clinic, "202", lakes, "204 Larkspur Avenue"},
    {lakeside, hotel, "207", lakes, "1 Lakeside Promenade"},
    {{"121", "Maple Crossing Mall"}, store, "204", south, "3600 Maple Crossing"},
    {{"122", "Meridian One"}, tower, meridian.id, south, "1 Meridian Circle"},
    {{"123", "Northgate Home and Garden"}, store, "204", north, "820 Northgate Drive"},
    {{"124", "Oak Street Community Center"}, civic, "206", south, "156 Oak Street"},
    {{"125", "Orchard Cold Storage"}, warehouse, "205", north, "4100 Packing House Road"},
    {{"126", "Pinecrest Pediatrics"}, clinic, "202", north, "61 Pinecrest Terrace"},
    {{"127", "Port Ellery City Hall"}, civic, "206", north, "10 Civic Plaza"},
    {quarryRoad, yard, "205", south, "950 Quarry Road"},
    {{"129", "Riverbend Corporate Park"}, office, meridian.id, south, "5200 Riverbend Drive"},
    {{"130", "Rosewood Academy"}, school, "203", lakes, "72 Rosewood Lane"},
    {{"131", "Solace Harbor Hotel"}, hotel, "207", north, "18 Marina Walk"},
    {{"132", "St. Brendan's Rehabilitation and Outpatient Center"}, clinic, "202", south, "1400 Abbey Road West"},
    {{"133", "Tidewater Plaza"}, tower, meridian.id, south, "250 Tidewater Avenue"},
    {{"134", "Union Station Shops"}, store, "204", north, "40 Station Approach"},
    {{"135", "Valley View Elementary"}, school, "203", south, "333 Valley View Road"},
    {{"136", "Westfall Freight Hub"}, warehouse, "205", north, "7 Interchange Loop"},
    {{"137", "Willow Park Offices"}, office, meridian.id, north, "590 Willow Park Drive"},
    {{"138", "Yarrow Creek Recreation Center"}, civic, "206", south, "85 Yarrow Creek Trail"},
    {{"139", "Zephyr Point Suites"}, hotel, "207", south, "6 Zephyr Point"},
    {{"140", "200 Market Street"}, office, meridian.id, north, "200 Market Street"},
};

// Keyed by division id, so a division newly used in the table needs a city here too.
const Map<QString> cities{{north.id, "Port Ellery"}, {south.id, "Fairhaven"}, {lakes.id, "Loon Lake"}};

// Covers what the name and the kind decide. Client, contacts and address are still missing until
// addSite has run.
Ref<ServiceLocation> locationOf(const LocationRow& row)
{
    const Kind& kind = row.kind;
    auto location = makeNamed<ServiceLocation>(row.location);
    location->setJobTemplateIDs(List<QString>::from(kind.jobTemplateIDs));
    location->setDynamicInspectionTemplateIDs(List<QString>::from(kind.questionTemplateIDs));
    location->setSubLocationTemplateIDs(List<QString>::from(kind.subLocationTemplateIDs));
    location->setSsaTemplateIDs(List<QString>::from(kind.ssaTemplateIDs));
    location->setInspectionTemplateTypeIDList(List<QString>::from(kind.typeIDs));
    // Clinics show scores as numbers with two decimals, the others as percentages with one, like
    // the 82.5% in inspectionFindings.
    location->setInspectionScoreDisplayTypeID(kind.scoresAsNumbers ? Constants::INSPECTION_SCORE_NUMBER
                                                                   : Constants::INSPECTION_SCORE_PERCENTAGE);
    location->setInspectionScoreDisplayDecimalPlaces(kind.scoresAsNumbers ? 2 : 1);
    return location;
}

// The address can reuse the location's id because addSite gives each location just one, which is
// therefore the primary one.
Ref<Address> addressOf(const QString& locationID, const QString& divisionID, const QString& street)
{
    auto address = make<Address>();
    address->setId(locationID);
    address->setPrimary(true);
    address->setAddressLine1(street);
    address->setCity(cities.value(divisionID));
    address->setStateText(u"OR"_s);
    // Made of 97, the division's id and the last two digits of the location's id, which are 07 for
    // location 107. The result has five digits as long as the division's id has one.
    address->setPostalCode(u"97%1%2"_s.arg(divisionID, locationID.right(2)));
    address->setCountryCode(u"US"_s);
    return address;
}

// Joins the card ids of the people whose position is in the client's division, in the order of
// world.people; without a match the result is empty. Each person needs a position with a division,
// since both are dereferenced.
QString contactIDsOf(const World& world, const QString& clientID)
{
    QStringList ids;
    for (const Person& person : world.people) {
        if (person.position->division()->id() == world.clients.value(clientID).divisionID)
            ids.append(person.card->id());
    }
    return ids.join(u',');
}

} // namespace

// The location must already have its id, which becomes the key in world.sites and goes into the
// address, the phone and the e-mail.
void addSite(World& world, const Ref<ServiceLocation>& location, const QString& clientID, const QString& divisionID,
             const QString& street)
{
    const QString& id = location->id();
    location->setClientId(clientID);
    location->setClientName(world.clients.value(clientID).name);
    location->setContactIDs(contactIDsOf(world, clientID));
    location->setAddresses({addressOf(id, divisionID, street)});
    location->setPhones({phoneOf(id)});
    // Reads the client's name back from the location, so it has to come after setClientName.
    location->setEmails({emailOf(id, u"facilities"_s, location->clientName())});
    world.sites.insert(id, {location, divisionID});
}

void addLocations(World& world)
{
    for (const LocationRow& row : locations) {
        const auto location = locationOf(row);
        addSite(world, location, row.clientID, row.division.id, row.street);
        addCodeHashes(world, *location);
    }
}

} // namespace vz::dev::demo
