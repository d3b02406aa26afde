/*
 * Looks up accounts, work orders and places, and works out which locations and people belong to
 * which divisions. isWithin() climbs the division tree, and locationsOf() and peopleAt() filter by
 * it. placeAt() searches what subLocationsAt() gathers. historyOf() is the one lookup that may add
 * to the world.
 */
#include "devserver/world/World.h"

#include "devserver/Request.h"

#include <algorithm>

namespace vz::dev {

Account* World::account(QStringView userName)
{
    const auto found = std::ranges::find_if(
        accounts, [&](const Account& account) { return userName.compare(account.userName, Qt::CaseInsensitive) == 0; });
    // The pointer leads into the list itself, so it must not be kept across a change to
    // `accounts`.
    return found != accounts.end() ? &*found : nullptr;
}

const Account* World::authenticate(QStringView userName, QStringView credential)
{
    const Account* named = account(userName);
    // Letter case counts in the credential, though not in the name.
    return named && named->credential == credential ? named : nullptr;
}

WorkOrder& World::workOrder(const QString& id)
{
    const auto found = workOrders.find(id);
    if (found == workOrders.end())
        throw Refusal{u"There is no such work order."_s};
    return *found;
}

bool World::isWithin(const QString& divisionID, const QStringList& ancestorIDs) const
{
    const Ref<Division> division = divisions.value(divisionID);
    // Climbs parent by parent until an id matches or a division is unknown. With A below B below
    // C, asking for A within C takes three calls. An unknown division is within nothing, even if
    // its own id is listed. Parents must not form a loop, or the climb may not end.
    return division && (ancestorIDs.contains(divisionID) || isWithin(division->parentDivisionID(), ancestorIDs));
}

QList<Ref<ServiceLocation>> World::locationsOf(const QStringList& divisionIDs) const
{
    QList<Ref<ServiceLocation>> locations;
    for (const Site& site : sites) {
        // An unknown client gives an empty division id here, which leaves the decision to the
        // site's own division.
        const QString ownerID = clients.value(site.location->clientId()).divisionID;
        if (isWithin(site.divisionID, divisionIDs) || isWithin(ownerID, divisionIDs))
            locations.append(site.location);
    }
    return locations;
}

History& World::historyOf(const QString& locationID)
{
    if (!histories.contains(locationID))
        histories.insert(locationID, inventHistory(*this, locationID));
    return histories[locationID];
}

RefList<SubLocation> World::subLocationsAt(const QString& locationID) const
{
    QList<Ref<SubLocation>> subLocations;
    // The location and its templates must be in the maps, because their references are followed at
    // once.
    for (const QString& templateID : sites.value(locationID).location->subLocationTemplateIDs())
        subLocations += subLocationTemplates.value(templateID)->subLocations().toQList();
    return RefList<SubLocation>::from(subLocations);
}

Ref<SubLocation> World::placeAt(const QString& locationID, const QString& subLocationID, const QString& sectionID) const
{
    const auto whole = subLocationsAt(locationID).find([&](const auto& each) { return each->id() == subLocationID; });
    if (!whole)
        return {};
    // A new object takes the section, so that the sublocation in the shared template keeps its own
    // list.
    const auto place = make<SubLocation>(whole->id(), whole->name());
    if (const auto section = whole->sections().find([&](const auto& each) { return each->id() == sectionID; }))
        place->sections().append(section);
    // An unknown section id leaves the place without sections although one was asked for, so the
    // two sides differ and the result is null.
    return place->sections().isEmpty() == sectionID.isEmpty() ? place : nullptr;
}

QList<Person> World::peopleAt(const QString& locationID) const
{
    const Site site = sites.value(locationID);
    QList<Person> found = people.values();
    found.removeIf([&](const Person& person) {
        // Staff have no client id. They stay if the site's division is their position's division
        // or lies below it, so somebody placed higher up is found at all the sites beneath.
        return person.clientID.isEmpty() ? !isWithin(site.divisionID, {person.position->division()->id()})
                                         : person.clientID != site.location->clientId();
    });
    return found;
}

} // namespace vz::dev
