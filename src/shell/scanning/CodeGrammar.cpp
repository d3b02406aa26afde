/*
 * Interprets the text of a scanned code. decode() sends links to decodeLink(), which picks a key
 * from the query, and other text to decodeBars(), which reads a prefix and a number. Both end in
 * resolve(), which turns type and value into a place or an employee. Throughout, no result means
 * that the text is not a code of this kind, and an empty result that it is one without a known
 * meaning.
 */
#include "platform/Literals.h"
#include "platform/Settings.h"
#include "platform/records/Conversions.h"
#include "shell/scanning/BarcodeScannerUtil.h"
#include "store/ServiceLocationDAO.h"

#include <algorithm>
#include <array>

namespace vz::BarcodeScannerUtil {
namespace {

// The keys of a QR link, which are also the types of a result.
constexpr auto SL_QR = "serviceLocationID"_L1;
constexpr auto SUBLOCATION_QR = "sublocationHash"_L1;
constexpr auto SECTION_QR = "sectionHash"_L1;
constexpr auto EMPLOYEE_QR = "guid"_L1;

/// The first of these that a link has decides.
constexpr std::array keysByPrecedence{SECTION_QR, SUBLOCATION_QR, SL_QR, EMPLOYEE_QR};

constexpr int decimal = 10;
constexpr int alphanumeric = 36;

/// What a one-dimensional code begins with.
struct Kind {
    QLatin1StringView code;
    int base = decimal;
    // Without a type, the code is still read as a number, but resolve() finds no place and gives
    // an empty result.
    QLatin1StringView type = {};
};

// clang-format off
constexpr Kind kinds[] = {
    {"1"_L1,  decimal, SL_QR},          {"A"_L1,  alphanumeric, SL_QR},
    {"2"_L1,  decimal, SUBLOCATION_QR}, {"B"_L1,  alphanumeric, SUBLOCATION_QR},
    {"3"_L1,  decimal, SECTION_QR},     {"C"_L1,  alphanumeric, SECTION_QR},
    {"4"_L1,  decimal, EMPLOYEE_QR},    {"D"_L1,  alphanumeric, EMPLOYEE_QR},
    // Assets, which mean nothing here.
    {"5"_L1,  decimal},                 {"E"_L1,  alphanumeric},
    // For checking in at a place.
    {"6"_L1,  decimal, SL_QR},          {"F"_L1,  alphanumeric, SL_QR},
    {"7"_L1,  decimal, SUBLOCATION_QR}, {"9A"_L1, alphanumeric, SUBLOCATION_QR},
    {"8"_L1,  decimal, SECTION_QR},     {"9B"_L1, alphanumeric, SECTION_QR},
    // For checking out.
    {"91"_L1, decimal, SL_QR},          {"9C"_L1, alphanumeric, SL_QR},
    {"92"_L1, decimal, SUBLOCATION_QR}, {"9D"_L1, alphanumeric, SUBLOCATION_QR},
    {"93"_L1, decimal, SECTION_QR},     {"9E"_L1, alphanumeric, SECTION_QR},
};
// clang-format on

Kind kindOf(const QString& text)
{
    // No code in the table is the beginning of another, so the order of the rows does not matter.
    // A plain "9" would break that, since it also begins "91" and "9A".
    const auto* kind =
        std::ranges::find_if(kinds, [&](const Kind& each) { return text.startsWith(each.code, Qt::CaseInsensitive); });
    // An unknown beginning is treated as decimal and without a type, so "0123" gives an empty
    // result rather than none.
    return kind != std::end(kinds) ? *kind : Kind{};
}

bool standsFor(const QString& typeOrCode, QLatin1StringView type)
{
    // Both spellings are accepted: "sublocationHash", "2" and "9A" all stand for a sublocation.
    // Unlike kindOf(), this comparison heeds case.
    return typeOrCode == type || std::ranges::any_of(kinds, [&](const Kind& kind) {
               return kind.code == typeOrCode && kind.type == type;
           });
}

Ref<SublocationSectionHash> placeOf(QLatin1StringView type, const QString& value)
{
    if (type == SECTION_QR)
        return ServiceLocationDAO().loadSectionHash(value);
    if (type == SUBLOCATION_QR)
        return ServiceLocationDAO().loadSublocationHash(value);
    if (type != SL_QR)
        return nullptr;
    // A location is not looked up: whatever the value, the place is made from it. Sections and
    // sublocations come from the store, and may be null.
    auto location = make<SublocationSectionHash>();
    location->setServiceLocationID(value);
    return location;
}

BarcodeResult resolve(QLatin1StringView type, const QString& value)
{
    // The employee's value is passed on without a lookup, so a result does not show that the
    // employee exists.
    if (type == EMPLOYEE_QR)
        return {type, nullptr, value};
    const auto place = placeOf(type, value);
    return place ? BarcodeResult{type, place, {}} : BarcodeResult{};
}

bool isLink(const QString& text)
{
    const QString& webDomain = Settings::current().webDomain;
    // Every text contains an empty one, so without the check for an empty domain each bar code
    // would pass for a link.
    return text.contains("https://"_L1) || (!webDomain.isEmpty() && text.contains(webDomain));
}

/// The values stay as they are printed, without percent-decoding.
Map<QString> queryOf(const QString& link)
{
    Map<QString> query;
    // Only what lies between the first and a second question mark is read. From "guid=7&x&=5" just
    // "guid" is kept, as the other pairs lack an equals sign or a name.
    for (const QString& pair : link.section(u'?', 1, 1).split(u'&')) {
        if (const qsizetype equals = pair.indexOf(u'='); equals > 0)
            query.insert(pair.first(equals), pair.sliced(equals + 1));
    }
    return query;
}

std::optional<BarcodeResult> decodeLink(const QString& link)
{
    const Map<QString> query = queryOf(link);
    if (query.isEmpty())
        return std::nullopt;
    for (const QLatin1StringView key : keysByPrecedence) {
        if (query.contains(key))
            return resolve(key, query.value(key));
    }
    // The link has a query but none of the known keys, which is an empty result, unlike a link
    // without any query.
    return BarcodeResult{};
}

/// What follows the leading nines and one more character.
QStringView valueOf(QStringView text)
{
    // "1234" leaves "234", "9A1Z" leaves "1Z" and "91 77" leaves "77". This fits both lengths of
    // code, because the longer ones all begin with a nine.
    while (text.startsWith(u'9'))
        text = text.sliced(1);
    return text.mid(1).trimmed();
}

std::optional<BarcodeResult> decodeBars(const QString& text)
{
    const Kind kind = kindOf(text);
    const QStringView value = valueOf(text);
    // "B1Z" is a sublocation in base 36: "1Z" is 1 × 36 + 35, so the place is looked up by the
    // decimal text of 71.
    if (const auto id = leadingInteger(value, kind.base))
        return resolve(kind.type, idText(*id));

    // When the whole value gives no number but its first two characters do, the digits were there
    // and the number was too large. That counts as a code that names nothing; "1-x" is no code at
    // all.
    const bool isTooLargeForAnID = leadingInteger(value.left(2), kind.base).has_value();
    return isTooLargeForAnID ? std::optional(BarcodeResult{}) : std::nullopt;
}

} // namespace

std::optional<BarcodeResult> decode(const QString& text)
{
    // Links are tested first, since a bare domain may begin with a letter from A to F, which
    // kindOf() would take for a code.
    return isLink(text) ? decodeLink(text) : decodeBars(text);
}

bool isServiceLocation(const QString& type)
{
    return standsFor(type, SL_QR);
}

bool isSublocation(const QString& type)
{
    return standsFor(type, SUBLOCATION_QR);
}

bool isSection(const QString& type)
{
    return standsFor(type, SECTION_QR);
}

bool isEmployee(const QString& type)
{
    return standsFor(type, EMPLOYEE_QR);
}

} // namespace vz::BarcodeScannerUtil
