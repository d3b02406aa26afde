#pragma once

#include "platform/Callback.h"
#include "platform/desktop/CommandLine.h"

#include <QLocalServer>
#include <QLockFile>

#include <optional>

namespace vz {

/// Keeps a data folder to its owner and to one process.
class DataFolderClaim {
public:
    explicit DataFolderClaim(const QString& folder);

    /// Creates the folder and holds it from now on. When another process does, that gets `link` and this one is to
    /// exit.
    [[nodiscard]] std::optional<EarlyExit> claim(const QString& link);
    /// From now on `onLink` gets, from the event loop, the link of this start and those of later ones. They wait for
    /// it.
    void deliverLinks(Callback<const QString&> onLink);

private:
    QString socketName() const;
    void listen();
    void receiveLinks();
    void deliverWaitingLinks();
    bool handOver(const QString& link) const;

    QString m_folder;
    QStringList m_waitingLinks;
    Callback<const QString&> m_onLink;
    QLockFile m_lock;
    QLocalServer m_server;
};

} // namespace vz
