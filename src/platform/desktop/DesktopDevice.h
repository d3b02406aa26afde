#pragma once

#include "platform/desktop/CommandLine.h"
#include "platform/device/Device.h"

namespace vz {

/// A desktop that stands in for the phone or tablet of its options. It counts as active from the start.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(LaunchOptions options);

    DeviceFacts facts() const override;
    QString locale() const override;
    QString language() const override;
    ConnectionType connectionType() const override;
    QString storageDirectory() const override { return m_options.dataFolder; }

    bool openUrl(const QUrl& url, Callback<> notOpened = {}) override;
    /// A desktop suspends no application.
    void setKeepRunning(bool) override {}
    ExtensionContext* extensionContext(QLatin1StringView) override { return nullptr; }

private:
    void followState(Qt::ApplicationState state);

    LaunchOptions m_options;
    bool m_isActive = true;
};

} // namespace vz
