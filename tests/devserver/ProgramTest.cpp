/*
 * Runs the built server as a separate process and checks it from outside: its first output line,
 * the files it writes, its exit code and its error output. A test starts the program with
 * arguments and waits for output or for its end before looking at anything. The fixture's own
 * server runs alongside in the test, and its port serves as the taken one.
 */
#include "ServerTest.h"
#include "devserver/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace vz::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Program : public ServerTest {
protected:
    ~Program() override
    {
        // The destructor body runs before the members are destroyed, so the process has ended by
        // the time folder is removed.
        process.kill();
        process.waitForFinished();
    }

    void start(const QStringList& arguments)
    {
        process.start(QCoreApplication::applicationDirPath() + u"/vadezod-devserver"_s, arguments);
    }

    std::string recorded(const QString& name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    QTemporaryDir folder;
    QProcess process;
};

TEST_F(Program, TakesItsPasswordAndRecordsRequestsWithoutCredentials)
{
    start({"--password", "sesame", "--record", folder.path()});
    ASSERT_TRUE(waitFor([&] { return process.canReadLine(); }));
    // The address is the last word of the first output line; trimmed() takes off the line end,
    // which would otherwise stay on it.
    const QUrl url(QString::fromUtf8(process.readLine()).trimmed().section(u' ', -1));
    // Never named again: RemoteObject is given no channel, so it is the existence of this object
    // that brings signIn() to the program.
    const RemotingChannel toProgram(url, classAliases());
    const QString credential = md5Hex(u"sesame");

    EXPECT_FALSE(signIn(demo::field.userName, u"sesame"_s).result[u"user"].isNull());
    send(uploadRequest(url.resolved(QUrl(dev::paths::inspectionPicture)),
                       {{"userName", "field"}, {"passWord", credential}, {"inspectionID", "7"}},
                       {"fileData", "../up.jpg", "picture"}));

    // Files of one request share its number. The slash in "../up.jpg" is written as an underscore,
    // so the upload stays inside the folder. The list is sorted by name, and '-' comes before '.'.
    EXPECT_THAT(
        QDir(folder.path()).entryList(QDir::Files),
        ElementsAre("0001-loginUser.json", "0002-ImageCaptureAction.do-.._up.jpg", "0002-ImageCaptureAction.do.json"));
    // recorded() gives an empty text for a file it cannot open, which would pass the check for the
    // credential alone; looking for "field" rules that out.
    for (const char* name : {"0001-loginUser.json", "0002-ImageCaptureAction.do.json"})
        EXPECT_THAT(recorded(name), AllOf(HasSubstr("\"field\""), Not(HasSubstr(credential.toStdString()))));
}

TEST_F(Program, EndsWithOneLineOnABadOptionOrATakenPort)
{
    // The second port is above 65535, and the third is held by the fixture's server.
    for (const QStringList& arguments :
         {QStringList{"--dataset", "huge"}, {"--port", "70000"}, {"--port", QString::number(server.url().port())}}) {
        start(arguments);
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(process.readAllStandardError().count('\n'), 1);
    }
}

} // namespace
} // namespace vz::test
