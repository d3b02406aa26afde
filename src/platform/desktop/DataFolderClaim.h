#pragma once

#include "platform/Callback.h"
#include "platform/desktop/CommandLine.h"
#include "platform/storage/StorageFault.h"

#include <QLocalServer>

#include <optional>

namespace vz {

/// Keeps a data folder to its owner and to one process.
class DataFolderClaim {
public:
    explicit DataFolderClaim(const QString& folder);
    ~DataFolderClaim();

    /// Creates the folder and holds it from now on. When another process does, that gets `link` and this one is to
    /// exit. A folder that cannot be used leaves `fault()` for the window to show. A full disk only keeps the claim
    /// from being written down, if it must be: while no other process listens, this one goes on.
    [[nodiscard]] std::optional<EarlyExit> claim(const QString& link);
    std::optional<StorageFault> fault() const { return m_fault; }
    /// From now on `onLink` gets, from the event loop, the link of this start and those of later ones. They wait for
    /// it.
    void deliverLinks(Callback<const QString&> onLink);

private:
    QString socketName() const;
    void listen();
    void receiveLinks();
    void deliverWaitingLinks();
    bool handOver(const QString& link) const;
    std::optional<EarlyExit> lock(const QString& link);

    QString m_folder;
    QStringList m_waitingLinks;
    Callback<const QString&> m_onLink;
    QString m_lockPath;
    int m_lock = -1; ///< The open lock file, locked for as long as this lives.
    std::optional<StorageFault> m_fault;
    QLocalServer m_server;
};

} // namespace vz
