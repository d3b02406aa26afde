/*
 * Checks what the desktop device tells about the application's state and how it hands links to the
 * desktop's opener. The opener is replaced by a script found through PATH, which notes its
 * arguments and ends with a chosen code. Opening is asynchronous: a test first waits until the
 * device has no child process left and then reads the notes.
 */
#include "platform/desktop/DesktopDevice.h"

#include "support/Fixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace vz::test {
namespace {

TEST(DesktopDeviceTest, AnnouncesEachChangeBetweenActiveAndInactiveOnce)
{
    const DesktopDevice device({});
    QByteArrayList events;
    QObject::connect(&device, &Device::activated, [&] { events.append("activated"); });
    QObject::connect(&device, &Device::deactivated, [&] { events.append("deactivated"); });

    // The device counts as active from the start, so the first state announces nothing, and
    // neither does going from inactive to hidden.
    for (const auto state :
         {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationActive})
        emit qGuiApp->applicationStateChanged(state);

    EXPECT_THAT(events, testing::ElementsAre("deactivated", "activated"));
}

/// While it lives, the desktop's opener is a script that notes its arguments and ends with `exitCode`.
class FakeOpener {
public:
    explicit FakeOpener(int exitCode) : m_path(qgetenv("PATH"))
    {
        QFile script(m_folder.filePath(u"xdg-open"_s));
        script.open(QIODevice::WriteOnly);
        // Each call adds a line with the number of arguments and the first of them, such as
        // 1:tel:123, so an argument split in two would show.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$#:$1\" >> '" + m_folder.filePath(u"calls"_s).toLocal8Bit()
                     + "'\nexit " + QByteArray::number(exitCode) + "\n");
        // Linux does not run a file that is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The script's folder replaces the whole PATH, so the real opener cannot be found.
        qputenv("PATH", m_folder.path().toLocal8Bit());
    }
    ~FakeOpener() { qputenv("PATH", m_path); }

    QStringList calls() const
    {
        QFile file(m_folder.filePath(u"calls"_s));
        // Without a call there is no file, which reads as an empty list.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                              : QStringList();
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
};

TEST(DesktopDeviceTest, OpensNoLocalFile)
{
    DesktopDevice device({});
    const FakeOpener opener(0);
    QStringList taken;
    for (const QString& scheme : {u"file"_s, u"tel"_s}) {
        if (device.openUrl(QUrl(scheme + ":123"_L1)))
            taken.append(scheme);
    }
    EXPECT_EQ(taken, QStringList{u"tel"_s});
    ASSERT_TRUE(waitFor([&] { return device.findChildren<QProcess*>().isEmpty(); }));
    // The refused file link must not have reached the opener either.
    EXPECT_TRUE(opener.calls() == QStringList{u"1:tel:123"_s}) << opener.calls().join(u" "_s).toStdString();
}

TEST(DesktopDeviceTest, SaysWhenTheDesktopFindsNothingThatOpensALink)
{
    DesktopDevice device({});
    // The space, the semicolon and the $( ) would split the link or run a command if a shell ever
    // saw it.
    const QUrl link(u"https://server.example/app/file?name=a b;$(touch x).pdf"_s);
    for (const int exitCode : {0, 3}) {
        // A new opener for each code starts with no calls noted, and its destructor puts PATH
        // back.
        const FakeOpener opener(exitCode);
        bool notOpened = false;
        const QObject receiver;
        ASSERT_TRUE(device.openUrl(link, {&receiver, [&] { notOpened = true; }}));
        // The opener's end is known once its process is gone.
        ASSERT_TRUE(waitFor([&] { return device.findChildren<QProcess*>().isEmpty(); }));
        EXPECT_EQ(notOpened, exitCode != 0) << exitCode;
        EXPECT_EQ(opener.calls(), QStringList{"1:"_L1 + link.toString(QUrl::FullyEncoded)}) << "one argument, no shell";
    }
}

} // namespace
} // namespace vz::test

#include "DesktopDeviceTest.moc"
