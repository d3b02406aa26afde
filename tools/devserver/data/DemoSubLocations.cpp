/*
 * Builds the templates that describe a building as sublocations with sections, and numbers the
 * places of a real location for their printed codes. Ids grow by position from template to
 * sublocation to section. addCodeHashes walks the templates that a location uses, so these must be
 * in the world before it runs.
 */
#include "devserver/data/DemoParts.h"

namespace vz::dev::demo {

namespace {

struct SubLocationRow {
    QString name;
    // May be empty, as for the parking garage or the stockroom; the sublocation then stands for
    // itself.
    QStringList sections;
};

struct TemplateRow {
    Named subLocationTemplate;
    QList<SubLocationRow> subLocations;
};

// clang-format off
const QList<TemplateRow> templates{
    {{"61", "Office Tower"}, {
        {groundFloor.name, {lobby.name, "Mail Room", groundRestrooms.name, "Café"}},
        {secondFloor.name, {"Open Office", "Meeting Rooms", "Break Room", "Restrooms"}},
        {"Level 3", {"East Wing", "West Wing", "Restrooms"}},
        {"Level 4", {"Boardroom", "Executive Suites", "Terrace"}},
        {parkingGarage.name},
    }},
    {{"62", "Office Building"}, {
        {"First Floor", {"Reception", "Offices", "Restrooms"}},
        {"Second Floor", {"Offices", "Kitchen", "Restrooms"}},
    }},
    {{"63", "Clinic"}, {
        {"Patient Care", {"Exam Room 1", "Exam Room 2", "Exam Room 3", "Laboratory"}},
        {"Front of House", {"Waiting Room", "Restrooms"}},
    }},
    {{"64", "School"}, {
        {"Main Building", {"Classrooms", "Library", "Cafeteria", "Restrooms"}},
        {"Sports Hall", {"Gym", "Locker Rooms"}},
    }},
    {{"65", "Store"}, {{"Sales Floor", {"Aisles", "Checkout", "Fitting Rooms"}}, {"Stockroom"}}},
    {{"66", "Warehouse"}, {{"Loading Dock", {"Doors 1 to 6", "Doors 7 to 12"}}, {"Storage Hall"}, {"Site Office"}}},
    {{"67", "Hotel"}, {
        {"Public Areas", {"Lobby", "Restaurant", "Fitness Room"}},
        {"Guest Floor 2", {"Room 201", "Room 202", "Room 203", "Corridor"}},
        {"Guest Floor 3", {"Room 301", "Room 302", "Suite 310", "Corridor"}},
    }},
};
// clang-format on

Ref<SubLocation> subLocationOf(const SubLocationRow& row, const QString& id)
{
    auto subLocation = makeNamed<SubLocation>({id, row.name});
    for (const QString& name : row.sections) {
        // The size before the append serves as the index, so the third section of "631" becomes
        // "6313". Other tables write such ids out, so a new section belongs at the end of its row.
        const auto section = makeNamed<SubLocationSection>({childID(id, subLocation->sections().size()), name});
        section->setParentId(id);
        subLocation->sections().append(section);
    }
    return subLocation;
}

Ref<SublocationSectionHash> hashOf(const QString& number, const QString& locationID, const QString& subLocationID,
                                   const QString& sectionID = {})
{
    auto hash = make<SublocationSectionHash>();
    // The number must consist of digits and fit an int; toInt gives 0 otherwise.
    hash->setHashID(number.toInt());
    hash->setServiceLocationID(locationID);
    hash->setSublocationID(subLocationID);
    // Stays empty when the code stands for the whole sublocation.
    hash->setSectionID(sectionID);
    return hash;
}

} // namespace

void addSubLocationTemplates(World& world)
{
    for (const TemplateRow& row : templates) {
        const auto record = makeNamed<SubLocationTemplate>(row.subLocationTemplate);
        // Refers to the record's own list, whose size supplies the next index while the loop fills
        // it.
        const auto& subLocations = record->subLocations();
        for (const SubLocationRow& subLocation : row.subLocations)
            subLocations.append(subLocationOf(subLocation, childID(record->id(), subLocations.size())));
        world.subLocationTemplates.insert(record->id(), record);
    }
}

void addCodeHashes(World& world, const ServiceLocation& location)
{
    // Runs on across the location's templates, so that numbers do not repeat. With templates "61"
    // and "62", location "122" would get 12201 to 12205 for the first and go on with 12206.
    int subLocationCount = 0;
    for (const QString& templateID : location.subLocationTemplateIDs()) {
        for (const auto& subLocation : world.subLocationTemplates.value(templateID)->subLocations()) {
            const QString number = childID(location.id(), subLocationCount++, 2);
            world.sublocationHashes.append(hashOf(number, location.id(), subLocation->id()));
            // Sections add one digit to their sublocation's number: the first one in 12201 gets
            // 122011.
            for (int index = 0; const auto& section : subLocation->sections())
                world.sectionHashes.append(
                    hashOf(childID(number, index++), location.id(), subLocation->id(), section->id()));
        }
    }
}

} // namespace vz::dev::demo
