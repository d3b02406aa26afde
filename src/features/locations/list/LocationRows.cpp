#include "features/locations/list/LocationRows.h"

#include "model/TextOrder.h"
#include "model/locations/ServiceLocationBase.h"
#include "platform/Literals.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

#include <algorithm>
#include <numeric>

namespace vz {

namespace {

using Location = Ref<ServiceLocationListBase>;

/// By name, and a tie by id. Each name's collation key is made once, since the sort meets every name many times,
/// and the sort moves numbers rather than keys.
QList<Location> byName(const RefList<ServiceLocationListBase>& locations)
{
    struct Keyed {
        TextOrder::Key key;
        Location location;
    };
    const TextOrder textOrder;
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(locations.size()));
    for (const Location& location : locations)
        keyed.push_back({textOrder.keyOf(location->nameLower()), location});
    std::vector<quint32> order(keyed.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&keyed](quint32 a, quint32 b) {
        const int byKey = keyed[a].key.compare(keyed[b].key);
        return byKey != 0 ? byKey < 0 : keyed[a].location->id() < keyed[b].location->id();
    });
    QList<Location> sorted;
    sorted.reserve(qsizetype(keyed.size()));
    for (const quint32 index : order)
        sorted.append(keyed[index].location);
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
