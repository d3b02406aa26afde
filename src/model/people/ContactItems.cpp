/*
 * Formats addresses and telephone numbers as text and builds links for maps, calls and mail. The
 * links are percent-encoded here and handed to QUrl::fromEncoded(), which takes the escapes as
 * given. The map query is made from the displayed address, so a change to that layout changes the
 * query too.
 */
#include "model/people/ContactItems.h"

#include "platform/Settings.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace vz {

VZ_DEFINE_RECORD(PrimaryType)
VZ_DEFINE_RECORD(Address)
VZ_DEFINE_RECORD(Phone)
VZ_DEFINE_RECORD(Email)

namespace {

QString joinNonEmpty(const QString& first, QLatin1StringView separator, const QString& second)
{
    // With one part empty the sum is just the other part, so no separator is left dangling.
    return first.isEmpty() || second.isEmpty() ? first + second : first + separator + second;
}

QString mapServiceUrl()
{
    const bool isIPhone = Device::current().facts().osDescription.contains("iPhone"_L1);
    const QString& url = isIPhone ? Settings::current().iPhoneMapUrl : Settings::current().otherMapUrl;
    // The slash lets addressURL() append "maps?q=" directly.
    return url.endsWith(u'/') ? url : url + u'/';
}

} // namespace

QString Address::fullAddress() const
{
    QString street = m_addressLine1;
    if (!m_addressLine2.isEmpty())
        street += u'\n' + m_addressLine2;
    // "Austin", "TX" and "78701" give "Austin, TX 78701"; without the city it is "TX 78701".
    return street + u'\n' + joinNonEmpty(m_city, ", "_L1, joinNonEmpty(m_stateText, " "_L1, m_postalCode));
}

QUrl Address::addressURL() const
{
    QString query = fullAddress();
    // Turns the line breaks between the address lines into plain spaces, which become plus signs
    // below.
    std::ranges::replace_if(
        query, [](QChar character) { return character.isSpace(); }, QChar(u' '));
    // Spaces are left out of the encoding so that they can become "+". A plus sign in the address
    // is already "%2B" by then and stays distinct.
    return QUrl::fromEncoded(mapServiceUrl().toUtf8()
                             + "maps?q=" + QUrl::toPercentEncoding(query, " ,").replace(' ', '+'));
}

QString Phone::fullNumber() const
{
    return m_areaCode.isEmpty() ? m_number : m_areaCode + u'-' + m_number;
}

QUrl Phone::phoneURL() const
{
    // Joined without the hyphen that fullNumber() shows, and without the extension.
    QString dialled = m_areaCode + m_number;
    dialled.removeIf([](QChar character) { return character.isSpace(); });
    return QUrl::fromEncoded("tel:" + QUrl::toPercentEncoding(dialled, "+()"));
}

QUrl Email::emailURL() const
{
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(m_emailAddress, "@"));
}

} // namespace vz
