/*
 * Composes the demo labels from the ids, names and hashes of the demo world. QR labels hold a link
 * to the given domain with a single query parameter that tells what kind of thing is meant, while
 * bar labels hold a short text whose first character does so.
 */
#include "devserver/data/PrintedCodes.h"

#include "devserver/data/Demo.h"

namespace vz::dev::demo {

QList<PrintedCode> printedCodes(const QString& webDomain)
{
    // The value is inserted without percent encoding, so it has to be plain letters or digits.
    const auto link = [&](const QString& key, const QString& value) {
        return u"https://%1/q?%2=%3"_s.arg(webDomain, key, value);
    };
    const QString floorHash = QString::number(groundFloorHash);
    const QString floorCaption = u"%1, %2"_s.arg(harborPoint.name, groundFloor.name);
    const QString lobbyCaption = u"%1, %2"_s.arg(floorCaption, lobby.name);
    using enum PrintedCode::Symbology;
    // The lobby's bars write the hash in base 36 to shorten it: a hash of 1000 would read "CRS".
    return {
        {"lobby-qr", lobbyCaption, QrCode, link("sectionHash", QString::number(lobbyHash))},
        {"ground-floor-qr", floorCaption, QrCode, link("sublocationHash", floorHash)},
        {"harbor-point-qr", harborPoint.name, QrCode, link("serviceLocationID", harborPoint.id)},
        {"lobby-bars", lobbyCaption, Code128, u'C' + QString::number(lobbyHash, 36).toUpper()},
        {"ground-floor-bars", floorCaption, Code128, u'2' + floorHash},
        {"elm-court-bars", elmCourt.name, Code128, u'1' + elmCourt.id},
        {"badge-qr", u"%1 %2"_s.arg(field.firstName, field.lastName), QrCode, link("guid", field.personID)},
        {"unknown-qr", "A section that no longer exists", QrCode, link("sectionHash", "7")},
    };
}

} // namespace vz::dev::demo
