#include "devserver/world/World.h"

#include <algorithm>

namespace vz::dev {

Account* World::account(QStringView userName)
{
    const auto found = std::ranges::find_if(
        accounts, [&](const Account& account) { return userName.compare(account.userName, Qt::CaseInsensitive) == 0; });
    return found != accounts.end() ? &*found : nullptr;
}

const Account* World::authenticate(QStringView userName, QStringView credential)
{
    const Account* named = account(userName);
    return named && named->credential == credential ? named : nullptr;
}

bool World::isWithin(const QString& divisionID, const QStringList& ancestorIDs) const
{
    const Ref<Division> division = divisions.value(divisionID);
    return division && (ancestorIDs.contains(divisionID) || isWithin(division->parentDivisionID(), ancestorIDs));
}

QList<Ref<ServiceLocation>> World::locationsOf(const QStringList& divisionIDs) const
{
    QList<Ref<ServiceLocation>> locations;
    for (const Site& site : sites) {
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

} // namespace vz::dev
