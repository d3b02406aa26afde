/*
 * Tells refusals from other permission statuses, and puts up the notice that the camera permission
 * is required.
 */
#include "shell/camera/Permission.h"

#include "platform/Literals.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {

bool Permission::isRefusal(Status status)
{
    // NotDetermined and Unknown are left out: neither says that consent was withheld.
    return status == Status::ShouldExplain || status == Status::Denied || status == Status::Restricted;
}

void Permission::explain(QQuickItem* owner, Callback<> onClosed)
{
    showMessage(owner, {.icon = IconText::camera, .message = Texts::get(u"air.error.CameraPermissionsRequired"_s)},
                std::move(onClosed));
}

} // namespace vz
