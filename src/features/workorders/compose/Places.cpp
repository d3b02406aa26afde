/*
 * Translates between the selection flags on sublocations and sections, the place records made from
 * them, and ids. A place without a section stands for the sublocation itself.
 */
#include "features/workorders/compose/Places.h"

namespace vz {
namespace {

Place placeOf(const Ref<SubLocation>& sublocation, const Ref<SubLocationSection>& section = {})
{
    const auto place = make<SelectedSubLocationSection>();
    place->setSubLocation(sublocation);
    place->setSection(section);
    return place;
}

auto hasID(const QString& id)
{
    // An empty id finds nothing, even if a record's own id is empty. That is how selectPlace()
    // falls back to the sublocation when no section is given.
    return [id](const auto& record) { return !id.isEmpty() && record->id() == id; };
}

} // namespace

std::vector<Place> selectedPlacesOf(const RefList<SubLocation>& sublocations)
{
    std::vector<Place> places;
    for (const auto& sublocation : sublocations) {
        // The two levels are independent: with sublocation 12 and its section 4 both selected, the
        // result has two places, "12" and "12/4".
        if (sublocation->selected())
            places.push_back(placeOf(sublocation));
        for (const auto& section : sublocation->sections()) {
            if (section->selected())
                places.push_back(placeOf(sublocation, section));
        }
    }
    return places;
}

Place selectPlace(const RefList<SubLocation>& sublocations, const QString& sublocationID, const QString& sectionID)
{
    const auto sublocation = sublocations.find(hasID(sublocationID));
    if (!sublocation)
        return {};
    const auto section = sublocation->sections().find(hasID(sectionID));
    // The flag is set on the shared record, so a later selectedPlacesOf() finds this place too.
    section ? section->setSelected(true) : sublocation->setSelected(true);
    return placeOf(sublocation, section);
}

QString placeIDOf(const Place& place)
{
    const QString id = place->subLocation()->id();
    return place->section() ? QString(id + u'/' + place->section()->id()) : id;
}

} // namespace vz
