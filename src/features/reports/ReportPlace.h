#pragma once

#include "model/Type.h"
#include "model/reports/ReportBase.h"
#include "platform/device/Clock.h"

namespace vz {

/// The part of a location that a report is asked for. Null stands for any sublocation, or any section.
struct ReportPlace {
    Ref<Type> sublocation;
    Ref<Type> section;

    QString sublocationID() const { return sublocation ? sublocation->id() : QString(); }
    QString sectionID() const { return section ? section->id() : QString(); }

    /// Marks a report as received just now, for this place.
    void stamp(ReportBase& report) const
    {
        report.setDownloadTime(Clock::current().now());
        report.setSublocationName(sublocation ? sublocation->name() : QString());
        report.setSectionName(section ? section->name() : QString());
    }
};

} // namespace vz
