/*
 * Turns the asynchronous jobs of QtKeychain into blocking calls by running a nested event loop
 * until the job finishes or the deadline passes. A key is read first, and the new one is written
 * only when the keychain says that it has no entry.
 */
#include "platform/storage/SystemKeychain.h"

#include "platform/Literals.h"
#include "platform/device/Timer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

#include <qt6keychain/keychain.h>

namespace vz {

namespace {

/// Long enough to type the password of a locked keychain.
constexpr auto patience = 20s;

bool canReachKeychain()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Keychains on Linux are reached over the session bus. Without an address or the usual socket
    // there is nothing to wait for.
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
           || QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus"_L1);
#else
    return true;
#endif
}

/// The job deletes itself once it has finished, which may be long after this has given up.
QKeychain::Error run(QKeychain::Job* job, const QString& entry)
{
    QEventLoop loop;
    Timer deadline;
    deadline.start(patience, [&] { loop.exit(QKeychain::OtherError); });
    // The loop is the context of the connection, so a job that finishes after the deadline no
    // longer calls into this frame.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] { loop.exit(job->error()); });
    job->setKey(entry);
    job->start();
    return QKeychain::Error(loop.exec(QEventLoop::ExcludeUserInputEvents));
}

QByteArray readOrStore(const QString& entry, const QByteArray& newKey)
{
    QByteArray key;
    // Ends the connection below when this function returns, as a late job would otherwise write to
    // a `key` that is gone.
    const QObject receiver;
    auto* read = new QKeychain::ReadPasswordJob(QCoreApplication::applicationName());
    QObject::connect(read, &QKeychain::Job::finished, &receiver, [&] { key = read->binaryData(); });
    // After a timeout or a refusal an entry may still exist, and writing could replace it.
    if (run(read, entry) != QKeychain::EntryNotFound)
        return key;

    auto* write = new QKeychain::WritePasswordJob(QCoreApplication::applicationName());
    write->setBinaryData(newKey);
    return run(write, entry) == QKeychain::NoError ? newKey : QByteArray();
}

} // namespace

ProtectedStorage::Keychain systemKeychain(const QString& storageDirectory)
{
    if (!canReachKeychain())
        return {};
    return std::bind_front(readOrStore, storageDirectory);
}

} // namespace vz
