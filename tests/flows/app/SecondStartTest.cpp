/*
 * Starts the built application as separate processes on the data folder that the test's own run
 * has filled by signing in, and watches them through the scripted server and their exit codes.
 * Each test signs in first, then does its work inside the callback of restart: link the data
 * folder, forget earlier requests, launch. A loginUser request is the sign that the launched copy
 * is up.
 */
#include "model/Constants.h"
#include "store/sql/DZDBConnection.h"
#include "support/Waiting.h"
#include "support/app/AppFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace vz::test {
namespace {

const QString recordCall = u"getMessageDOByIDForStandaloneV2"_s;

/// The built application, started as a desktop starts it: on the default data folder, which is this test's.
class SecondStart : public AppFixture {
protected:
    ~SecondStart() override
    {
        // Runs before the members are destroyed, so no process is still using m_home when the
        // temporary folder is removed, even after an assertion ended the test early.
        for (const auto& process : m_processes) {
            process->kill();
            process->waitForFinished();
        }
    }

    // Creates the link named vadezod inside m_home, pointing to the test's data folder. With
    // XDG_DATA_HOME set to m_home, the launched program finds that folder in its default place.
    void shareDataFolder() { ASSERT_TRUE(QFile::link(device.dataFolder, m_home.filePath(u"vadezod"_s))); }

    QProcess& launch(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_DATA_HOME"_s, m_home.path());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        // So that the credential's key lies in the data folder, where this test's run of the application put it.
        environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
        environment.remove(u"XDG_RUNTIME_DIR"_s);
        // Held by pointer, so that the reference returned for the first process stays valid when a
        // second launch makes the vector grow.
        QProcess& process = *m_processes.emplace_back(std::make_unique<QProcess>());
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationDirPath() + u"/vadezod"_s, arguments);
        return process;
    }

private:
    QTemporaryDir m_home;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

TEST_F(SecondStart, HandsItsLinkToTheRunningCopyWithNothingElseOnItsCommandLine)
{
    signIn(demo::dispatch);
    restart([&] {
        shareDataFolder();
        server.forgetRequests();
        QProcess& running = launch({u"--server"_s, server.url().toString()});
        ASSERT_TRUE(server.waitForRequests(u"loginUser"_s)) << running.readAllStandardError().toStdString();

        // Gets no server address, so the request awaited below has to come from the first copy,
        // which was told where the server is.
        QProcess& later = launch({u"derurederar://"_s + demo::ceilingLeak.id});
        ASSERT_TRUE(later.waitForFinished());
        EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
        ASSERT_TRUE(server.waitForRequests(recordCall));
        EXPECT_EQ(server.requests(recordCall).first().arguments.at(1).to<QString>(), demo::ceilingLeak.id);

        running.terminate();
        EXPECT_TRUE(running.waitForFinished());
    });
}

TEST_F(SecondStart, ASignalToTerminateEndsItWithinTwoSecondsWhileAnotherProgramHoldsTheWriteLock)
{
    signIn(demo::field);
    restart([&] {
        shareDataFolder();
        DZDBConnection otherProgram({QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH)},
                                    DZDBConnection::Mode::Create);
        // The test goes on only if this yields false. The transaction then stays open until
        // otherProgram goes out of scope at the end of the callback.
        ASSERT_FALSE(otherProgram.begin());
        server.forgetRequests();
        QProcess& running = launch({u"--server"_s, server.url().toString()});
        ASSERT_TRUE(server.waitForRequests(u"loginUser"_s)) << running.readAllStandardError().toStdString();
        // Long enough for the answer to arrive, and for the write of the user that it brings to wait for the lock.
        QElapsedTimer ending;
        ending.start();
        ASSERT_TRUE(waitFor([&] { return ending.elapsed() > 500; }));
        // Counts again from zero, so that the half second of waiting is not charged to the two
        // seconds allowed for ending.
        ending.restart();
        running.terminate();
        EXPECT_TRUE(running.waitForFinished());
        EXPECT_LT(ending.elapsed(), 2000);
        // Tells an orderly end from a death by the signal itself, which QProcess would report as
        // CrashExit.
        EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(running.exitCode(), 0) << running.readAllStandardError().toStdString();
    });
}

} // namespace
} // namespace vz::test
