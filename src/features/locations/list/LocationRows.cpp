#include "features/locations/list/LocationRows.h"

#include "model/TextOrder.h"
#include "model/locations/ServiceLocationBase.h"
#include "platform/Literals.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

#include <algorithm>

namespace vz {

namespace {

using Location = Ref<ServiceLocationListBase>;

/// By name, and a tie by id. Each name's collation key is made once, since the sort meets every name many times.
QList<Location> byName(const RefList<ServiceLocationListBase>& locations)
{
    struct Keyed {
        QCollatorSortKey key;
        Location location;
    };
    const TextOrder textOrder;
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(locations.size()));
    for (const Location& location : locations)
        keyed.push_back({textOrder.keyOf(location->nameLower()), location});
    std::ranges::sort(keyed, [](const Keyed& a, const Keyed& b) {
        const int order = a.key.compare(b.key);
        return order != 0 ? order < 0 : a.location->id() < b.location->id();
    });
    QList<Location> sorted;
    sorted.reserve(qsizetype(keyed.size()));
    for (Keyed& each : keyed)
        sorted.append(std::move(each.location));
    return sorted;
}

LocationRow rowOf(const ServiceLocationListBase& location, bool inFavoritesList)
{
    return {.id = location.id(),
            .name = location.name(),
            .nameLower = location.nameLower(),
            .inFavoritesList = inFavoritesList};
}

} // namespace

LocationRows arrangeLocations(const RefList<ServiceLocationListBase>& locations)
{
    const QList<Location> sorted = byName(locations);
    LocationRows rows;
    for (const Location& location : sorted) {
        if (location->favorite())
            rows.push_back(rowOf(*location, true));
    }
    if (!rows.empty()) {
        rows.insert(rows.begin(), {.name = Texts::get(u"air.prompt.Favorites"_s), .icon = IconText::favorite});
        rows.push_back({.name = Texts::get(u"air.prompt.AllServiceLocations"_s), .icon = IconText::location});
    }
    for (const Location& location : sorted)
        rows.push_back(rowOf(*location, false));
    return rows;
}

LocationRows searchLocations(const LocationRows& rows, const QString& searchText)
{
    if (searchText.isEmpty())
        return rows;
    const QString wanted = searchText.toLower();
    LocationRows matches;
    std::ranges::copy_if(rows, std::back_inserter(matches), [&](const LocationRow& row) {
        return !row.isHeader() && !row.inFavoritesList && row.nameLower.contains(wanted);
    });
    return matches;
}

} // namespace vz
