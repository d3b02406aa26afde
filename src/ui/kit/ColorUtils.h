#pragma once

#include <QString>

namespace vz::ColorUtils {

/// Lower-case hexadecimal digits, at least six.
inline QString intToHex(quint32 color)
{
    return QString::number(color, 16).rightJustified(6, u'0');
}

} // namespace vz::ColorUtils
