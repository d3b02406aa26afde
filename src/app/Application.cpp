/*
 * Takes the storage folder, server address and push address from the current Device and Settings,
 * so both must be set before an Application is constructed.
 */
#include "app/Application.h"

#include "model/ServerContract.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"

namespace vz {

Application::Application(const ProtectedStorage::Keychain& keychain)
    : m_protectedStorage(Device::current().storageDirectory(), keychain),
      m_persistence(Device::current().storageDirectory()), m_remoting(Settings::current().serverUrl, classAliases()),
      m_pushClient(Settings::current().pushUrl), m_applicationObject(Device::current())
{}

} // namespace vz
