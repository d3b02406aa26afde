/*
 * Sends a browse request to the chooser's native extension and routes the statuses that come back
 * to the subclass's handleStatus.
 */
#include "platform/extensions/ChooserInterface.h"

#include "platform/Literals.h"
#include "platform/extensions/ExtensionContext.h"

namespace vz {

void ChooserInterface::callBrowse(const QStringList& arguments)
{
    ExtensionContext* context = Device::current().extensionContext(m_extensionID);
    if (!context) {
        qCDebug(extensionLog, "ERROR - Extension context is null. Please check if extension.xml is setup correctly.");
        return;
    }
    // Connected once, or a status would be handled again for every earlier browse, and before the
    // call, so that none is missed.
    if (!m_statusConnection) {
        m_statusConnection = connect(
            context, &ExtensionContext::statusReceived, this,
            [this, context](const QString& code, const QString& level) { handleStatus(*context, code, level); });
    }
    context->call(u"browse"_s, arguments);
}

} // namespace vz
