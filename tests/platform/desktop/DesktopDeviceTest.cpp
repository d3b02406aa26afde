#include "platform/desktop/DesktopDevice.h"

#include "support/Fixture.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace vz::test {
namespace {

TEST(DesktopDeviceTest, AnnouncesEachChangeBetweenActiveAndInactiveOnce)
{
    const DesktopDevice device({});
    QByteArrayList events;
    QObject::connect(&device, &Device::activated, [&] { events.append("activated"); });
    QObject::connect(&device, &Device::deactivated, [&] { events.append("deactivated"); });

    for (const auto state :
         {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationActive})
        emit qGuiApp->applicationStateChanged(state);

    EXPECT_THAT(events, testing::ElementsAre("deactivated", "activated"));
}

class LinkHandler : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void open(const QUrl& url) { opened.append(url.scheme()); }
    QStringList opened;
};

TEST(DesktopDeviceTest, OpensNoLocalFile)
{
    DesktopDevice device({});
    LinkHandler handler;
    QStringList taken;
    for (const QString& scheme : {u"file"_s, u"tel"_s}) {
        QDesktopServices::setUrlHandler(scheme, &handler, "open");
        if (device.openUrl(QUrl(scheme + ":123"_L1)))
            taken.append(scheme);
        QDesktopServices::unsetUrlHandler(scheme);
    }
    EXPECT_EQ(handler.opened, QStringList{u"tel"_s});
    EXPECT_EQ(taken, QStringList{u"tel"_s});
}

} // namespace
} // namespace vz::test

#include "DesktopDeviceTest.moc"
