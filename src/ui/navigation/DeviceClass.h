#pragma once

#include "platform/device/Device.h"

namespace vz {

/// What follows from the facts that the platform reports about the device.
struct DeviceClass {
    static constexpr double TABLET_SIZE_INCHES = 7;
    static constexpr int IPAD_MAX_EXTENT = 1024;
    static constexpr int IPAD_RETINA_MAX_EXTENT = 2048;

    DeviceFacts facts;

    bool isTablet() const;
    bool isIOS() const { return facts.system == DeviceFacts::System::IOS; }
    bool isIOS7() const;
    bool hasScreenNotch() const;
    /// The density class: 120, 160, 240, 320, 480 or 640.
    int runtimeDPI() const;
    double densityScale() const { return runtimeDPI() / 160.0; }
    int drawerTopPadding() const;
    int actionBarTopPadding() const;
};

} // namespace vz
