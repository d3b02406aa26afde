#pragma once

#include <QDateTime>
#include <QString>

namespace vz {

/// A due date as the server takes it, whatever the user's locale: "03/16/2026" and "01:30 PM". A due date is a
/// reading of the location's clock, and holds that in its UTC fields.
struct DueDateText {
    QString date;
    QString time;

    static DueDateText of(const QDateTime& dueDate);
    /// Invalid unless both texts are well formed.
    QDateTime toDueDate() const;
};

} // namespace vz
