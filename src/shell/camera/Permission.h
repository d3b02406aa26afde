#pragma once

#include "platform/Callback.h"

class QQuickItem;

namespace vz {

/// The user's consent to using the camera or the photo library. A desktop needs none.
class Permission {
public:
    enum class Status { NotDetermined, ShouldExplain, Denied, Unknown, Restricted, Authorized };

    virtual ~Permission() = default;

    virtual Status status() const { return Status::Authorized; }
    /// Asks the user, and answers with the new status: Unknown when the question could not be put.
    virtual void request(Callback<Status> answer) { answer(status()); }

    static bool isRefusal(Status status);
    /// Tells the user that the permission is needed.
    static void explain(QQuickItem* owner, Callback<> onClosed = {});
};

} // namespace vz
