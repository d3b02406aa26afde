#pragma once

#include "platform/http/HttpClient.h"
#include "platform/remoting/RemotingChannel.h"
#include "platform/storage/PersistenceStore.h"
#include "platform/storage/ProtectedStorage.h"
#include "session/AppData.h"
#include "session/HttpPushClient.h"
#include "shell/DERurederar.h"
#include "store/sql/Database.h"

namespace vz {

/// Everything that runs, put together on the current Settings, Device and Clock. `app().start()` sets it going.
class Application {
public:
    explicit Application(const ProtectedStorage::Keychain& keychain = {});

private:
    // Each may use those above it.
    ProtectedStorage m_protectedStorage;
    PersistenceStore m_persistence;
    HttpClient m_http;
    RemotingChannel m_remoting;
    HttpPushClient m_pushClient;
    Database m_database;
    AppData m_appData;
    DERurederar m_applicationObject;
};

} // namespace vz
