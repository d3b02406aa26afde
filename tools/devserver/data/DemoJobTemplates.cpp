/*
 * Fills world.jobTemplates, the lists of cleaning services that locations refer to by id. The
 * content is one static table; addJobTemplates walks it in order, lets serviceOf turn each row
 * into a service, and stores each finished template under its id. Two Catalogue objects live
 * through the whole walk and number services and tracking items by first appearance, so those ids
 * follow from the order of the table. DemoLocations.cpp names some templates by bare id, such as
 * 34 or 38, so a template must not change its id here alone.
 */
#include "devserver/data/DemoParts.h"

namespace vz::dev::demo {

namespace {

// One service of a template, filled by position. The last two fields may be left out, as in the
// row of emptyBins, which then weighs 1 and has no tracking items. A row with tracking items has
// to spell out its weight even when it is 1, because the weight stands before them.
struct ServiceRow {
    // Identifies the service: Catalogue derives the id from this text, so two spellings become two
    // services.
    QString name;
    QString description;
    // Plain text, like frequency and specialistType. The deficiencies in DemoNamedWorkOrders.cpp
    // repeat such values for four of these services, so a change here may be needed there as well.
    QString areaType;
    QString frequency;
    QString specialistType;
    double weight = 1;
    // Equal names in different rows share one id, as "Sinks and faucets" does in the restroom,
    // clinical and classroom rows.
    QStringList trackingItems;
};

struct TemplateRow {
    // Brings its own id, written out or from a constant; no catalogue numbers the templates.
    Named jobTemplate;
    // One scale for the whole template: its id is copied to every service below.
    Named scale;
    QList<ServiceRow> services;
};

// Ids follow from the order, so new rows go at the end.
// clang-format off
const QList<TemplateRow> templates{
    {quickCheck, threeLevels, {
        {cleanCounter.name, "Wipe and dry all surfaces that customers touch.",
         "Counter", "Daily", "Day Porter", 2, {countertop.name, displayGlass.name}},
        {emptyBins.name, "Replace liners and wipe the lids.", "Counter", "Daily", "Day Porter"},
        {sweepFloor.name, "Include the corners and the space under the counter.", "Floor", "Weekly", "Floor Specialist"},
    }},
    {officeCleaning, threeLevels, {
        {entranceGlass.name, "Both sides, free of prints and streaks up to door height.",
         "Lobby", "Daily", "Light Duty", 2, {"Door glass", "Frames and handles", "Thresholds"}},
        {"Vacuum carpets", "All traffic lanes nightly, edges and corners as needed.",
         "Office", "Daily", "Vacuum Specialist", 2, {"Traffic lanes", "Edges and corners", "Under desks"}},
        {"Dust desks and furniture", "Clear surfaces only. Leave papers and screens alone.",
         "Office", "Daily", "Light Duty", 1, {"Desktops", "Shelves and cabinets", "Window sills"}},
        {"Collect waste and recycling", "Keep the streams apart and replace soiled liners.",
         "Office", "Daily", "Light Duty"},
        {"Disinfect touch points", "Leave the disinfectant on for its full contact time.",
         "Common Area", "Daily", "Light Duty", 3, {"Door handles", "Light switches", "Elevator buttons", "Handrails"}},
        {"Clean break room", "Wipe appliances outside, and microwaves inside too.",
         "Kitchen", "Daily", "Utility", 2, {"Sinks and faucets", countertop.name, "Microwave", "Tables and chairs"}},
        {"Reset meeting rooms", "Wipe tables, push in chairs, and leave the whiteboards as they are.",
         "Meeting Room", "Daily", "Light Duty"},
        {"Clean elevator cabs", "Polish steel with the grain and vacuum the door tracks.",
         "Common Area", "Weekly", "Utility", 1, {"Walls and mirrors", "Door tracks"}},
        {"Sweep stairwells", "From the top landing down, including the risers.", "Common Area", "Weekly", "Utility"},
        {"High dusting", "Everything above two meters that a pole can reach.",
         "Office", "Monthly", "Utility", 1, {"Air vents", "Light fixtures", "Blinds"}},
    }},
    {restroomCare, fiveLevels, {
        {disinfectFixtures.name, "Inside and out, including the bases and the pipework.",
         "Restroom", "Daily", "Restroom Specialist", 3, {"Toilets", "Urinals", "Sinks and faucets"}},
        {"Refill dispensers", "At least half full at the start of the day.",
         "Restroom", "Daily", "Restroom Specialist", 2, {"Soap", "Paper towels", "Toilet tissue"}},
        {"Polish mirrors and chrome", "No spots or streaks.", "Restroom", "Daily", "Restroom Specialist"},
        {"Mop restroom floors", "Use the red mop only, and set out a wet-floor sign.",
         "Restroom", "Daily", "Restroom Specialist", 2},
        {"Wash partitions and tile", "Remove splashes and graffiti.", "Restroom", "Weekly", "Restroom Specialist"},
        {"Flush floor drains", "Keeps the traps wet and odors out.", "Restroom", "Monthly", "Utility"},
    }},
    {floorCare, tenPoints, {
        {"Burnish hard floors", "An even shine from wall to wall, without swirl marks.",
         "Lobby", "Weekly", "Floor Specialist", 2, {"Gloss", "Scuff marks", "Baseboards"}},
        {"Machine-scrub tile", "Include the grout lines.", "Common Area", "Weekly", "Floor Specialist"},
        {"Remove carpet spots", "Report stains that do not come out.", "Office", "Weekly", "Floor Specialist"},
        {"Clean entrance mats", "Lift them and clean underneath.", "Lobby", "Daily", "Vacuum Specialist"},
    }},
    {{"34", "Clinical Cleaning"}, passFail, {
        {"Disinfect exam rooms", "From clean to dirty and from high to low.",
         "Exam Room", "Daily", "Clinical Cleaner", 3, {"Exam table", countertop.name, "Sinks and faucets", "Stool"}},
        {"Remove regulated waste", "Close red bags in the room. Never compress them.",
         "Exam Room", "Daily", "Clinical Cleaner", 3},
        {"Clean waiting room", "Disinfect armrests and the check-in counter.",
         "Waiting Room", "Daily", "Light Duty", 2, {"Seating", "Check-in counter", "Play corner"}},
        {"Refill hand sanitizer", "Check each dispenser's expiry date.", "Corridor", "Daily", "Light Duty"},
        {"Damp-mop corridors", "One half at a time, so that a dry lane remains.", "Corridor", "Daily", "Floor Specialist"},
        {"Change privacy curtains", "Or at once when visibly soiled.", "Exam Room", "Quarterly", "Utility"},
    }},
    {{"35", "Classrooms and Gym"}, fiveLevels, {
        {"Clean classrooms", "Ready for the first lesson.",
         "Classroom", "Daily", "Light Duty", 2, {"Desktops", "Whiteboard trays", "Sinks and faucets"}},
        {"Clean cafeteria", "After the last sitting.",
         "Cafeteria", "Daily", "Utility", 3, {"Tables and chairs", "Serving line", "Waste station"}},
        {"Sanitize drinking fountains", "Remove scale from the spouts.", "Corridor", "Daily", "Light Duty", 2},
        {"Dust-mop gym floor", "No water on the wood.", "Gym", "Daily", "Floor Specialist"},
        {"Wipe lockers", "Fronts and tops.", "Corridor", "Monthly", "Utility"},
    }},
    {{"36", "Sales Floor"}, threeLevels, {
        {"Scrub aisles", "Finished and dry before opening.", "Sales Floor", "Daily", "Floor Specialist", 3},
        {"Clean checkout lanes", "Move the baskets and clean behind them.",
         "Checkout", "Daily", "Day Porter", 2, {"Belts", "Card terminals", displayGlass.name}},
        {"Tidy fitting rooms", "Remove pins, tags and hangers.", "Sales Floor", "Daily", "Day Porter"},
        {"Wash shop windows", "Inside and out.", "Entrance", "Weekly", "Window Cleaner"},
    }},
    {{"37", "Warehouse and Dock"}, passFail, {
        {"Sweep loading dock", "Clear strapping, film and pallet splinters.",
         "Dock", "Daily", "Utility", 2, {"Dock plates", "Door seals"}},
        {"Scrub traffic aisles", "Floor markings must stay visible.", "Warehouse", "Weekly", "Floor Specialist", 2},
        {"Clean drivers' lounge", "Include the vending area.", "Lounge", "Daily", "Light Duty"},
        {"Check spill kits", "Sealed, complete and within reach.", "Warehouse", "Monthly", "Utility", 3},
    }},
    {{"38", "Grounds and Entrances"}, threeLevels, {
        {"Pick up litter", "Walkways, planting beds and the parking lot.", "Exterior", "Daily", "Day Porter"},
        {"Empty outdoor bins", "Wash them when soiled.", "Exterior", "Daily", "Day Porter"},
        {"Pressure-wash walkways", "Remove gum and stains near the doors.", "Exterior", "Monthly", "Utility"},
    }},
    {{"39", "Guest Rooms"}, tenPoints, {
        {"Make beds", "Fresh linen, tight corners, pillows upright.",
         "Guest Room", "Daily", "Room Attendant", 3, {"Sheets", "Pillows", "Duvet"}},
        {"Clean guest bathroom", "Dry all surfaces and check the drain.",
         "Guest Room", "Daily", "Room Attendant", 3, {"Shower", "Toilets", "Sinks and faucets", "Towels"}},
        {"Restock amenities", "As on the room's checklist.", "Guest Room", "Daily", "Room Attendant"},
        {"Vacuum guest corridors", "Not before nine in the morning.", "Corridor", "Daily", "Vacuum Specialist"},
    }},
    {deepClean, tenPoints, {
        {"Strip and refinish floors", "Four coats, with no build-up along the edges.",
         "Lobby", "Quarterly", "Floor Specialist", 3, {"Gloss", "Edges and corners"}},
        {"Extract carpets", "Dry by the next morning.", "Office", "Quarterly", "Floor Specialist", 2},
        {"Wash interior windows", "Include frames and sills.", "Office", "Quarterly", "Window Cleaner"},
    }},
};
// clang-format on

/// Numbers names as they first appear, so that one name is one thing in every template.
class Catalogue {
public:
    // firstID goes to the first name asked for, and each new name after it counts up by one.
    explicit Catalogue(int firstID) : m_firstID(firstID) {}

    // Looks the name up and appends it on first sight, so that its position in the list gives the
    // number. With a first id of 701, the first name gets 701, the next new one 702, and asking
    // for the first again still gives 701. Names are compared exactly, so case and spaces count.
    Named entry(const QString& name)
    {
        // A name appended twice would push every later new name up by one.
        if (!m_names.contains(name))
            m_names.append(name);
        // indexOf cannot return -1 here, since the name is in the list by now.
        return {QString::number(m_firstID + m_names.indexOf(name)), name};
    }

private:
    int m_firstID;
    // Only grows. Sorting it or removing names would change the ids that later calls give for
    // names already seen.
    QStringList m_names;
};

// Sets what the row alone determines. The id within the template and the rating scale depend on
// the template, so addJobTemplates adds those. Both catalogues are taken by reference, because a
// copy would forget the new names and their numbers would be given out again.
Ref<JobTemplateService> serviceOf(const ServiceRow& row, Catalogue& services, Catalogue& trackingItems)
{
    // Even where the table takes a name from a constant such as cleanCounter, the id comes from
    // the catalogue; the constant's own id is not read here.
    auto service = makeNamed<JobTemplateService>(services.entry(row.name));
    service->setDescription(row.description);
    service->setAreaType(row.areaType);
    service->setFrequency(row.frequency);
    service->setSpecialistType(row.specialistType);
    service->setWeight(row.weight);
    // Each service gets TrackingItem objects of its own. What ties the items of two services
    // together is the equal id, not a shared object.
    for (const QString& name : row.trackingItems)
        service->trackingItems().append(makeNamed<TrackingItem>(trackingItems.entry(name)));
    return service;
}

} // namespace

// Calling this for another world gives the same ids again, as the catalogues start afresh with
// each call.
void addJobTemplates(World& world)
{
    // Has to stay outside the loops: inside, each template would start at 701 again, and unrelated
    // services would share ids.
    Catalogue services(701);
    // Starting at countertop's id gives countertop that very id, because it is the first tracking
    // item in the table. With another item in front, the table and the constant would disagree.
    // The id must be numeric, as toInt gives 0 for anything else.
    Catalogue trackingItems(countertop.id.toInt());
    for (const TemplateRow& row : templates) {
        // The const covers the handle only, so services can still be appended through it. It is
        // made anew for each template to keep their services apart.
        const RefList<JobTemplateService> assigned;
        for (const ServiceRow& serviceRow : row.services) {
            const auto service = serviceOf(serviceRow, services, trackingItems);
            // The size before the append is the zero-based position: 0 for the first service, 1
            // for the second. Below the append, every id would shift by one. A row inserted in the
            // middle also renumbers those after it.
            service->setJobTemplateServiceID(childID(row.jobTemplate.id, assigned.size(), 2));
            service->setCustomRatingTemplateID(row.scale.id);
            assigned.append(service);
        }
        const auto jobTemplate = makeNamed<JobTemplate>(row.jobTemplate);
        jobTemplate->setJobTemplateServices(assigned);
        // Comes last, so that the world receives the template with its services already set.
        world.jobTemplates.insert(jobTemplate->id(), jobTemplate);
    }
}

} // namespace vz::dev::demo
