/*
 * Works out the colours of rating chips and the number of columns in which they are laid out.
 */
#include "features/ratings/RatingLook.h"

#include "model/templates/LightColor.h"

#include <algorithm>

namespace vz {
namespace {

constexpr float fillOpacity = 0.85F;
constexpr int chipSize = 45;
constexpr int popOverGap = 15;
constexpr int popOverPadding = 10;
constexpr int widestPopOver = 350;

} // namespace

QColor RatingLook::fillColor(const QString& colorHexString)
{
    QColor color = QColor::fromRgb(colorHexString.toUInt(nullptr, 16));
    color.setAlphaF(fillOpacity);
    return color;
}

QColor RatingLook::textColorOn(const QString& colorHexString)
{
    return isLightHexColor(colorHexString) ? Qt::black : Qt::white;
}

int RatingLook::columns(int count, bool isTablet)
{
    if (isTablet)
        return count == 6 || count == 11 ? 6 : 5;
    // Five columns would leave one chip alone for 6 and 11; four give 4+2 and 4+4+3.
    return (count >= 6 && count <= 8) || count == 11 ? 4 : 5;
}

// Gives up one column if the wanted ones are too wide. Six need 6*45 + 5*15 + 2*10 = 365, above
// the limit of 350, so five are used, which need 305. The result is at least 1, even for no chips.
int RatingLook::popOverColumns(int count, bool isTablet, int windowWidth)
{
    const int wanted = std::min(columns(count, isTablet), count);
    const bool fits = popOverWidth(wanted) <= std::min(windowWidth - popOverGap, widestPopOver);
    return std::max(fits ? wanted : wanted - 1, 1);
}

int RatingLook::popOverWidth(int columns)
{
    return columns * chipSize + (columns - 1) * popOverGap + 2 * popOverPadding;
}

} // namespace vz
