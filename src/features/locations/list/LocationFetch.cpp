#include "features/locations/list/LocationFetch.h"

#include "model/locations/LocationDownload.h"
#include "model/locations/ServiceLocation.h"
#include "model/people/CurrentUser.h"
#include "platform/Literals.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "store/ServiceLocationDAO.h"

#include <QSet>

#include <algorithm>

namespace vz {

namespace {

constexpr std::chrono::milliseconds longestAge = std::chrono::days(7);

void markFavorites(const RefList<ServiceLocationListBase>& locations, const QString& personID)
{
    QSet<QString> favoriteIDs;
    for (const auto& favorite : ServiceLocationDAO().loadServiceLocationList(personID, true))
        favoriteIDs.insert(favorite->id());
    for (const auto& location : locations)
        location->setFavorite(favoriteIDs.contains(location->id()));
}

/// UTF-16 puts the code points above U+FFFF, as surrogates, below those from U+E000 to U+FFFF; this moves them above.
char16_t rankOf(char16_t unit)
{
    if (unit < 0xD800)
        return unit;
    return unit >= 0xE000 ? char16_t(unit - 0x800) : char16_t(unit + 0x2000);
}

/// As the store orders names: by their UTF-8 bytes, which is the order of their code points.
int compareAsStored(QStringView a, QStringView b)
{
    const auto [inA, inB] = std::ranges::mismatch(a, b);
    if (inA == a.end() || inB == b.end())
        return (inA != a.end()) - (inB != b.end());
    return rankOf(inA->unicode()) < rankOf(inB->unicode()) ? -1 : 1;
}

/// Whether the store, which orders locations by name and then by id, puts `a` before `b`.
bool isStoredBefore(const Ref<ServiceLocationListBase>& a, const Ref<ServiceLocationListBase>& b)
{
    const int byName = compareAsStored(a->name(), b->name());
    return byName != 0 ? byName < 0 : a->id().toLongLong() < b->id().toLongLong();
}

List<int> idsOf(const LocationRows& rows)
{
    const List<int> ids;
    for (const LocationRow& row : rows) {
        if (!row.isHeader())
            ids.append(row.id.toInt());
    }
    return ids;
}

} // namespace

LocationFetch::~LocationFetch()
{
    if (isRunning())
        Device::current().setKeepRunning(false);
}

bool LocationFetch::isDue(const RefList<ServiceLocationListBase>& stored, const QString& personID)
{
    if (stored.isEmpty() || BaseDAO::needsSLUpdate())
        return true;
    // All were downloaded together, so one stands for the rest: the last in the store's order.
    const auto last = std::ranges::max_element(stored, isStoredBefore);
    const QDateTime downloadTime = ServiceLocationDAO().getSLTemplateTime((*last)->id(), personID);
    return !downloadTime.isValid() || downloadTime.msecsTo(Clock::current().now()) > longestAge.count();
}

void LocationFetch::start(const Ref<CurrentUser>& user)
{
    if (isRunning())
        return;
    setUser(user);
    call(u"getDownloadableServiceLocations"_s, {user->divisionIDCSV()}, &LocationFetch::takeList);
}

void LocationFetch::cancel()
{
    m_downloadRO.cancelAll();
    m_saving.cancel();
    if (isRunning())
        setUser(nullptr);
}

void LocationFetch::call(const QString& operation, std::vector<Value> arguments,
                         void (LocationFetch::*take)(const Value&))
{
    m_downloadRO.call(operation, std::move(arguments), {this, take}, {this, [this](const Fault&) { fail(); }});
}

void LocationFetch::takeList(const Value& answer)
{
    const auto locations = answer.to<RefList<ServiceLocationListBase>>();
    if (locations.isNull())
        return fail();
    markFavorites(locations, m_user->personID());
    const LocationRows rows = arrangeLocations(locations);
    emit listed(rows);
    if (rows.empty())
        return setUser(nullptr);
    call(u"getAllServiceLocationInfo"_s, {m_user->divisionIDCSV(), idsOf(rows), m_user->serviceProviderID()},
         &LocationFetch::takeDownload);
}

void LocationFetch::takeDownload(const Value& answer)
{
    const auto download = LocationDownload::fromAnswer(answer);
    // Storing an answer that is no download would take every location away.
    if (download.locations.isNull())
        return fail();
    ServiceLocationDAO().saveAllSLInfo(download, m_user->personID(), m_saving.bind([this] { succeed(); }),
                                       m_saving.bind([this] { fail(); }));
}

void LocationFetch::succeed()
{
    setUser(nullptr);
    emit stored();
}

void LocationFetch::fail()
{
    setUser(nullptr);
    emit failed();
}

void LocationFetch::setUser(Ref<CurrentUser> user)
{
    m_user = std::move(user);
    Device::current().setKeepRunning(isRunning());
    emit runningChanged();
}

} // namespace vz
