#include "platform/extensions/iOSUtils.h"

#include "platform/device/Device.h"
#include "platform/extensions/ExtensionContext.h"
#include "platform/extensions/NetworkInterface.h"

namespace vz {
namespace {

QString connectionKnownToDevice()
{
    qCDebug(extensionLog, "Built in Network Info Supported");
    switch (Device::current().connectionType()) {
    case ConnectionType::Mobile:
        return iOSUtils::CONNECTION_TYPE_MOBILE;
    case ConnectionType::Unmetered:
        return iOSUtils::CONNECTION_TYPE_WIFI;
    case ConnectionType::Wired:
        return iOSUtils::CONNECTION_TYPE_LAC;
    case ConnectionType::None:
        break;
    }
    return iOSUtils::NOT_CONNECTED;
}

QString connectionKnownTo(ExtensionContext& context)
{
    qCDebug(extensionLog, "Built in Network Info NOT Supported - using ANE call");
    for (const auto& interface : context.call(u"getNetworkInterfaces"_s).to<RefList<NetworkInterface>>()) {
        if (interface->active() && interface->name() == "pdp_ip0"_L1)
            return iOSUtils::CONNECTION_TYPE_MOBILE;
        if (interface->active() && interface->name() == "en0"_L1)
            return iOSUtils::CONNECTION_TYPE_WIFI;
    }
    return iOSUtils::NOT_CONNECTED;
}

} // namespace

iOSUtils iOSUtils::getInstance()
{
    Device& device = Device::current();
    return iOSUtils(device.facts().system == DeviceFacts::System::IOS ? device.extensionContext(extensionID) : nullptr);
}

bool iOSUtils::hasCameraPermissions() const
{
    return !m_context || m_context->call(u"hasCameraPermissions"_s).to<bool>();
}

void iOSUtils::refreshStatusBar(const QString& statusbarstyle) const
{
    if (m_context)
        m_context->call(u"refreshStatusBar"_s, {statusbarstyle});
}

void iOSUtils::hideStatusBar(const QString& hidden) const
{
    if (m_context)
        m_context->call(u"hideStatusBar"_s, {hidden});
}

QString iOSUtils::getConnectionType() const
{
    return m_context ? connectionKnownTo(*m_context) : connectionKnownToDevice();
}

} // namespace vz
