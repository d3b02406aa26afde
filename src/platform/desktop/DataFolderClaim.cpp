#include "platform/desktop/DataFolderClaim.h"

#include "platform/Digest.h"
#include "platform/Literals.h"
#include "platform/storage/DurableFile.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace vz {

namespace {

constexpr std::chrono::milliseconds handOverTime = 5s;

/// A folder that everybody may write to, such as /tmp, is not ours to close.
bool restrictToOwner(const QString& folder)
{
    const QFileInfo info(folder);
    return info.ownerId() == ::geteuid() && !info.permission(QFile::WriteOther)
           && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

DataFolderClaim::DataFolderClaim(const QString& folder) : m_folder(folder), m_lock(folder + "/instance.lock"_L1)
{
    m_lock.setStaleLockTime(0); // Only the death of its process frees it.
}

std::optional<EarlyExit> DataFolderClaim::claim(const QString& link)
{
    if (QString error; !makeFolderDurably(m_folder, &error))
        return EarlyExit{u"Cannot create the data folder: "_s + error, EXIT_FAILURE};
    if (!restrictToOwner(m_folder))
        return EarlyExit{u"The data folder %1 is not yours alone."_s.arg(m_folder), EXIT_FAILURE};

    // The other process may be about to listen, or about to end.
    const QDeadlineTimer deadline(handOverTime);
    while (!m_lock.tryLock()) {
        if (m_lock.error() != QLockFile::LockFailedError)
            return EarlyExit{u"Cannot write to the data folder %1."_s.arg(m_folder), EXIT_FAILURE};
        if (handOver(link))
            return EarlyExit{u"The application is already running on %1."_s.arg(m_folder)};
        if (deadline.hasExpired())
            return EarlyExit{u"Another process holds the data folder %1."_s.arg(m_folder), EXIT_FAILURE};
        QThread::msleep(50);
    }

    listen();
    if (!link.isEmpty())
        m_waitingLinks.append(link);
    return std::nullopt;
}

void DataFolderClaim::deliverLinks(Callback<const QString&> onLink)
{
    m_onLink = std::move(onLink);
    callLater({&m_server, [this] { deliverWaitingLinks(); }});
}

void DataFolderClaim::deliverWaitingLinks()
{
    while (m_onLink && !m_waitingLinks.isEmpty())
        m_onLink(m_waitingLinks.takeFirst());
}

/// Not a path in the data folder, which may be too long for a socket.
QString DataFolderClaim::socketName() const
{
    return "vadezod-"_L1 + md5Hex(QFileInfo(m_folder).canonicalFilePath());
}

void DataFolderClaim::listen()
{
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] { receiveLinks(); });
    QLocalServer::removeServer(socketName()); // One that a crash has left.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(socketName()))
        qWarning("Links of later starts will not arrive: %s", qPrintable(m_server.errorString()));
}

void DataFolderClaim::receiveLinks()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::readChannelFinished, socket, [this, socket] {
            socket->deleteLater();
            if (const QString link = QString::fromUtf8(socket->readAll()); !link.isEmpty())
                m_waitingLinks.append(link);
            deliverWaitingLinks();
        });
    }
}

bool DataFolderClaim::handOver(const QString& link) const
{
    QLocalSocket socket;
    socket.connectToServer(socketName());
    if (!socket.waitForConnected(handOverTime.count()))
        return false;
    socket.write(link.toUtf8());
    return link.isEmpty() || socket.waitForBytesWritten(handOverTime.count());
}

} // namespace vz
