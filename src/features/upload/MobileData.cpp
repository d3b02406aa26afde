/*
 * Puts a question before an upload when the device is on a mobile connection.
 */
#include "features/upload/MobileData.h"

#include "platform/extensions/iOSUtils.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {

// The connection type is read once, at the call, so a change while the question is open goes
// unnoticed.
void confirmMobileData(QQuickItem* view, Callback<> upload)
{
    if (iOSUtils::getInstance().getConnectionType() != iOSUtils::CONNECTION_TYPE_MOBILE)
        return upload();
    const DialogText question{.icon = IconText::cloudUpload,
                              .title = Texts::get(u"air.prompt.MobileData"_s),
                              .message = Texts::get(u"air.prompt.UploadOverMobileData"_s),
                              .okLabel = Texts::get(u"air.prompt.Upload"_s)};
    confirm(view, question, std::move(upload));
}

} // namespace vz
