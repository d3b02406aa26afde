/*
 * Answers the application's questions about its device from the launch options, Qt and the
 * desktop's network information. Changes of the application's state arrive through followState and
 * leave as activated or deactivated. Links go to the desktop's opener in a separate process, whose
 * failure is reported later through a callback.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/Literals.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInformation>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

namespace vz {

namespace {

// The C locale names no real language. It comes from a system set to C, and also from a
// well-formed --language code that QLocale does not know.
QLocale withoutC(const QLocale& locale)
{
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

} // namespace

// Connects to qGuiApp, so the application object must exist first.
DesktopDevice::DesktopDevice(LaunchOptions options) : m_options(std::move(options))
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &DesktopDevice::followState);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &Device::aboutToQuit);
}

DeviceFacts DesktopDevice::facts() const
{
    return {.osDescription = QSysInfo::prettyProductName(), .model = {}, .screenSize = m_options.screenSize};
}

QString DesktopDevice::locale() const
{
    return withoutC(m_options.language.isNull() ? QLocale::system() : QLocale(m_options.language)).name();
}

QString DesktopDevice::language() const
{
    // A given code is returned as it stands, even if locale() falls back to en_US for it.
    return m_options.language.isNull() ? withoutC(QLocale::system()).uiLanguages().value(0) : m_options.language;
}

ConnectionType DesktopDevice::connectionType() const
{
    // Without a backend nothing is known about the network, and None would wrongly report it as
    // missing.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return ConnectionType::Unmetered;

    const QNetworkInformation& network = *QNetworkInformation::instance();
    if (network.reachability() == QNetworkInformation::Reachability::Disconnected)
        return ConnectionType::None;
    using Medium = QNetworkInformation::TransportMedium;
    // Tested before the cable, so a metered Ethernet connection counts as Mobile.
    if (network.transportMedium() == Medium::Cellular || network.isMetered())
        return ConnectionType::Mobile;
    return network.transportMedium() == Medium::Ethernet ? ConnectionType::Wired : ConnectionType::Unmetered;
}

bool DesktopDevice::openUrl(const QUrl& url, Callback<> notOpened)
{
    // Links come from the server and from other people, and one to a local file could start a program.
    static const QStringList schemes{u"https"_s, u"http"_s, u"tel"_s, u"mailto"_s};
    if (!schemes.contains(url.scheme()))
        return false;
    // The desktop's opener starts whether or not anything opens the link, and only its exit tells.
    const QString opener = QStandardPaths::findExecutable(u"xdg-open"_s);
    // Here the return value alone tells the outcome, and notOpened is not used.
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QProcess::finished, process, [process, notOpened](int exitCode, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || exitCode != 0)
            notOpened();
        process->deleteLater();
    });
    // A process that fails to start never emits finished, so this handles that case alone. A crash
    // emits both signals, and reacting to it here too would call notOpened twice.
    connect(process, &QProcess::errorOccurred, process, [process, notOpened](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            notOpened();
            process->deleteLater();
        }
    });
    // The link is passed as one argument without a shell, so its characters have no special
    // meaning there. True tells only that the opener was launched.
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
    return true;
}

void DesktopDevice::followState(Qt::ApplicationState state)
{
    const bool isActive = state == Qt::ApplicationActive;
    // Inactive, hidden and suspended all count as not active, so going from one to another emits
    // nothing. Neither does a first change to active, as m_isActive begins as true.
    if (std::exchange(m_isActive, isActive) == isActive)
        return;
    if (isActive)
        emit activated();
    else
        emit deactivated();
}

} // namespace vz
