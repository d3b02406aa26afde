#pragma once

#include "platform/Callback.h"

#include <QString>

#include <memory>

class QQuickItem;

namespace vz {

/// One wait in the busy dialog. It lasts until end(), or until it and its copies are gone, so keep it as a member or
/// capture it in the callbacks of the work. Waits may overlap; the dialog closes with the last.
///
///     m_wait = BusyWait(this, sending);
///     m_wait.end({this, [this] { showToast(this, sent); }});
///
/// The dialog is not modal: an action that must not run twice checks isActive() first.
class BusyWait {
public:
    BusyWait() = default;
    /// `owner` is any item on the stage. Without a message the dialog says "Loading...".
    explicit BusyWait(const QQuickItem* owner, const QString& message = {});

    /// True until this wait has ended, even if the dialog was closed over its head.
    bool isActive() const;
    void setMessage(const QString& message) const;

    /// Calls back once the dialog has opened; at once if it has, or if it is not going to.
    void onceOpen(Callback<> callback) const;
    /// Calls back once the dialog has closed; at once if it is closed, or if this is no wait at all.
    void end(Callback<> onceClosed = {}) const;

private:
    struct Ticket;

    std::shared_ptr<Ticket> m_ticket;
};

} // namespace vz
