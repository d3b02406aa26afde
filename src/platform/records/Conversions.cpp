#include "platform/records/Conversions.h"

#include "platform/Literals.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace vz {

namespace {

constexpr int maxDecimalPlaces = 15;

} // namespace

std::optional<qint64> leadingInteger(QStringView text, int base)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const bool hasPlus = bytes.startsWith('+') && !bytes.startsWith("+-");
    qint64 number = 0;
    const auto result = std::from_chars(bytes.begin() + hasPlus, bytes.end(), number, base);
    return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

double numberOf(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : std::numeric_limits<double>::quiet_NaN();
}

QString shortestDecimal(double number)
{
    if (std::isnan(number))
        return u"NaN"_s;
    if (std::isinf(number))
        return number > 0 ? u"Infinity"_s : u"-Infinity"_s;
    if (number == 0)
        return u"0"_s;

    const bool isEveryday = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    std::array<char, 48> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                      isEveryday ? std::chars_format::fixed : std::chars_format::scientific);
    return QString::fromLatin1(digits.data(), result.ptr - digits.data());
}

double roundHalfUp(double number, int decimalPlaces)
{
    const double scale = std::pow(10.0, std::clamp(decimalPlaces, 0, maxDecimalPlaces));
    return std::floor(number * scale + 0.5) / scale;
}

QString fixedDecimal(double number, int decimalPlaces)
{
    return QString::number(roundHalfUp(number, decimalPlaces), 'f', std::clamp(decimalPlaces, 0, maxDecimalPlaces));
}

QString idText(qint64 id)
{
    return QString::number(id);
}

QString flagText(bool flag)
{
    return flag ? u"true"_s : u"false"_s;
}

QString commaSeparated(const QStringList& ids)
{
    const QString joined = ids.join(u',');
    return joined.isNull() ? u""_s : joined; // Qt joins nothing, or only empty texts, into an absent text.
}

#ifdef __GLIBC__
// Without TZ, this C library looks at the zone file again for every local time, which takes three quarters of the time
// of decoding dated records. The price: a change of the system's zone shows at the next start.
static void readTimeZoneOnce()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}
Q_CONSTRUCTOR_FUNCTION(readTimeZoneOnce)
#endif

QDateTime momentOf(double milliseconds)
{
    constexpr double hundredMillionDays = 8.64e15;
    return std::abs(milliseconds) <= hundredMillionDays ? QDateTime::fromMSecsSinceEpoch(qint64(milliseconds))
                                                        : QDateTime();
}

} // namespace vz
