#include "platform/desktop/DataFolderClaim.h"

#include "platform/Digest.h"
#include "platform/Literals.h"
#include "platform/storage/DurableFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz {

namespace {

constexpr std::chrono::milliseconds handOverTime = 5s;

/// A folder that everybody may write to, such as /tmp, is not ours to close. The owner's own rights stay as they are.
std::optional<StorageFault> restrictToOwner(const QString& folder)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return storageFaultOf(errno);
    if (info.st_uid != ::geteuid() || (info.st_mode & S_IWOTH))
        return StorageFault::NotOwnersAlone;
    if ((info.st_mode & 077) && ::chmod(QFile::encodeName(folder).constData(), info.st_mode & 0700) != 0)
        return storageFaultOf(errno);
    // A store whose files are there may be changed in place, but nothing new can be kept.
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return storageFaultOf(errno);
    return std::nullopt;
}

} // namespace

DataFolderClaim::DataFolderClaim(const QString& folder) : m_folder(folder), m_lockPath(folder + "/instance.lock"_L1) {}

DataFolderClaim::~DataFolderClaim()
{
    if (m_lock >= 0)
        ::close(m_lock);
}

std::optional<EarlyExit> DataFolderClaim::claim(const QString& link)
{
    if (!makeFolderDurably(m_folder))
        m_fault = storageFaultOf(errno);
    else
        m_fault = restrictToOwner(m_folder);
    if (m_fault)
        return std::nullopt;
    if (auto exit = lock(link))
        return exit;
    if (m_fault)
        return std::nullopt;

    listen();
    if (!link.isEmpty())
        m_waitingLinks.append(link);
    return std::nullopt;
}

/// The lock of an open file is freed by the death of its process, and needs nothing written.
std::optional<EarlyExit> DataFolderClaim::lock(const QString& link)
{
    const auto alreadyRunning = [&] { return EarlyExit{u"The application is already running on %1."_s.arg(m_folder)}; };
    m_lock = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0) {
        if (const StorageFault fault = storageFaultOf(errno); fault != StorageFault::OutOfSpace)
            m_fault = fault;
        else if (handOver(link))
            return alreadyRunning();
        return std::nullopt;
    }
    ::fchmod(m_lock, 0600); // Earlier versions let everybody read it.

    // The other process may be about to listen, or about to end.
    const QDeadlineTimer deadline(handOverTime);
    while (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            m_fault = storageFaultOf(errno);
        else if (handOver(link))
            return alreadyRunning();
        else if (deadline.hasExpired())
            m_fault = StorageFault::InUse;
        if (m_fault)
            return std::nullopt;
        QThread::msleep(50);
    }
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
