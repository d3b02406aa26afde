#pragma once

#include "platform/records/List.h"

#include <QString>

#include <vector>

namespace vz {

class ServiceLocationListBase;

/// A location in one of the two sections of the list, or the header of a section.
struct LocationRow {
    QString id = {};
    QString name = {};
    QString nameLower = {};
    QString icon = {}; ///< Only a header has one.
    bool inFavoritesList = false;

    bool isHeader() const { return !icon.isEmpty(); }
    bool operator==(const LocationRow&) const = default;
};

using LocationRows = std::vector<LocationRow>;

/// The favourites and then all locations, each by name under its header. Without favourites there are no headers.
LocationRows arrangeLocations(const RefList<ServiceLocationListBase>& locations);

/// Each location whose name contains `searchText`, once. An empty text leaves the rows as they are.
LocationRows searchLocations(const LocationRows& rows, const QString& searchText);

} // namespace vz
