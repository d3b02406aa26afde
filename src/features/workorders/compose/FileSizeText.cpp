/*
 * Turns a byte count into a short text in the user's locale, with the largest fitting unit up to
 * gigabytes.
 */
#include "features/workorders/compose/FileSizeText.h"

#include "model/VZResourceManager.h"
#include "platform/Literals.h"
#include "platform/records/Conversions.h"
#include "ui/theme/Texts.h"

#include <QLocale>

#include <array>

namespace vz {

QString fileSizeText(double bytes)
{
    static const std::array units{u"air.prompt.bytes"_s, u"air.prompt.KiloByte.Abbreviation"_s,
                                  u"air.prompt.MegaByte.Abbreviation"_s, u"air.prompt.GigaByte.Abbreviation"_s};
    double amount = bytes;
    size_t unit = 0;
    // The unit changes at 1000 but the division is by 1024, which avoids four-digit amounts: 1000
    // bytes become 0.9765 and show as 0.98 KB. Gigabytes are the last unit and may grow beyond
    // that.
    for (; amount >= 1000 && unit + 1 < units.size(); ++unit)
        amount /= 1024;
    QLocale locale(VZResourceManager::locale());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The shortest form drops trailing zeros, so 1.50 appears as 1.5.
    return locale.toString(roundHalfUp(amount, 2), 'f', QLocale::FloatingPointShortest) + u' '
           + Texts::get(units[unit]);
}

} // namespace vz
