#pragma once

#include "devserver/data/DemoParts.h"

#include <chrono>

namespace vz::dev::demo {

/// Tells how a work order came to be as it is, from its oldest entry to its newest.
class Story {
public:
    using Span = std::chrono::minutes;

    /// It goes to everybody at the location who gets its message type, and starts as open on both sides.
    Story(World& world, const Named& named, const QString& locationID, const QString& originTypeID,
          const Named& messageType);

    Message& message() const { return *m_workOrder.message; }
    /// The newest one.
    MessageDetail& entry() const { return *message().messageDetails().first(); }

    Story& at(const QString& subLocationID, const QString& sectionID = {});
    /// The provider's or the client's, whichever the id is.
    Story& priority(const Named& priority);
    Story& status(const Named& status);
    Story& dialogStatus(const QString& ofStaff, const QString& ofClient);
    /// On the hour. A negative span makes it overdue.
    Story& dueIn(Span span);

    Story& says(const QString& authorID, Span ago, const QString& text = u""_s);
    Story& notes(const QString& authorID, Span ago, const QString& text = u""_s);
    // These add to the newest entry.
    Story& line(const QString& textKey, const QStringList& parameters = {});
    Story& literalLine(const QString& text, bool isInternal = false);
    /// A PDF document that shows its name.
    Story& file(const QString& name, bool isInternal = false);
    Story& answers(const QStringList& templateIDs, const Answers& answers);

private:
    World& m_world;
    WorkOrder& m_workOrder;
    QDateTime m_now;
};

} // namespace vz::dev::demo
