#pragma once

#include "devserver/world/UploadedInspection.h"
#include "model/reports/TimeTrackingEntry.h"

namespace vz::dev {

struct World;

/// What happened at a location before the server started. Both lists run from the oldest to the newest.
struct History {
    /// A file without bytes stands for one that is painted when it is asked for.
    QList<UploadedInspection> inspections;
    QList<Ref<TimeTrackingEntry>> scans;

    /// An invented inspection's id is its location's followed by the last digits of its day's number, and so outlasts
    /// a restart as a device's stored copy does.
    static QString idOf(const QString& locationID, QDate day);
    static QString locationOf(const QString& inspectionID);
};

/// The year up to yesterday. What happened on a day follows from that day and the location alone.
History inventHistory(const World& world, const QString& locationID);

} // namespace vz::dev
