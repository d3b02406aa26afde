#include "model/templates/LightColor.h"

namespace vz {

bool isLightHexColor(QStringView hex)
{
    constexpr int darkUpTo = 160;
    const auto rgb = hex.toULongLong(nullptr, 16);
    const auto squared = [rgb](int shift) {
        const int channel = int(rgb >> shift & 0xFF);
        return channel * channel;
    };
    // The squared brightness in thousandths: whole numbers keep the boundary exact.
    return 241 * squared(16) + 691 * squared(8) + 68 * squared(0) > 1000 * darkUpTo * darkUpTo;
}

} // namespace vz
