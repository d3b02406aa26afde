/*
 * Derives size class, density and paddings from the reported device facts, computing them afresh
 * on each call. The paddings build on the tablet, notch and system version checks, and the density
 * comes from known screen extents before the reported dpi is consulted.
 */
#include "ui/navigation/DeviceClass.h"

#include "platform/Literals.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace vz {
namespace {

constexpr std::array notchedModels{"iPhone10,3", "iPhone10,6", "iPhone11,2", "iPhone11,4", "iPhone11,6", "iPhone11,8",
                                   "iPhone12,1", "iPhone12,3", "iPhone12,5", "iPhone13,1", "iPhone13,2", "iPhone13,3",
                                   "iPhone13,4", "iPhone14,2", "iPhone14,3", "iPhone14,4", "iPhone14,5"};

struct DensityClass {
    double upToDpi;
    int density;
};
constexpr std::array<DensityClass, 5> densityClasses{{{140, 120}, {200, 160}, {280, 240}, {400, 320}, {550, 480}}};
constexpr int highestDensity = 640;
constexpr int statusBarPixels = 20;

} // namespace

bool DeviceClass::isTablet() const
{
    // Compares diagonals in pixels: 1024 by 768 has 1280, and at 160 dpi 7 inches are 1120, so
    // this is a tablet.
    return std::hypot(facts.screenSize.width(), facts.screenSize.height()) >= TABLET_SIZE_INCHES * facts.screenDpi;
}

bool DeviceClass::isIOS7() const
{
    static const QRegularExpression majorVersion(u"\\d+"_s);
    // The first run of digits is the major version; without digits the result is 0, hence false.
    return isIOS() && majorVersion.match(facts.osDescription).captured().toInt() >= 7;
}

bool DeviceClass::hasScreenNotch() const
{
    return isIOS()
           && std::ranges::any_of(notchedModels, [&](const char* id) { return facts.model == QLatin1String(id); });
}

int DeviceClass::runtimeDPI() const
{
    const int extent = std::max(facts.screenSize.width(), facts.screenSize.height());
    // The longer side may be reported without the status bar, so both 1024 and 1004 match the
    // smaller extent.
    const auto hasExtent = [&](int full) { return isIOS() && (extent == full || extent == full - statusBarPixels); };
    if (hasExtent(IPAD_RETINA_MAX_EXTENT))
        return 320;
    if (hasExtent(IPAD_MAX_EXTENT))
        return 160;
    // The first match wins, so the table must stay in ascending order: 326 dpi gives 320, and 560
    // is past the end.
    const auto match =
        std::ranges::find_if(densityClasses, [this](DensityClass each) { return facts.screenDpi <= each.upToDpi; });
    return match == densityClasses.end() ? highestDensity : match->density;
}

int DeviceClass::drawerTopPadding() const
{
    if (isTablet())
        return 0;
    // The notch is tested first, as a notched phone normally passes isIOS7() too.
    return hasScreenNotch() ? 35 : isIOS7() ? 22 : 0;
}

int DeviceClass::actionBarTopPadding() const
{
    if (hasScreenNotch() && !isTablet())
        return 30;
    return isIOS7() ? 12 : 0;
}

} // namespace vz
