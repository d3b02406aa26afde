/*
 * Builds the contact rows of a location or a person. Each row goes through row(), which looks up
 * the label, and phoneRow() serves both kinds because either is an Entity.
 */
#include "features/locations/detail/InfoRows.h"

#include "model/locations/ServiceLocation.h"
#include "model/people/ContactItems.h"
#include "model/people/PersonBase.h"
#include "platform/Literals.h"
#include "ui/theme/Texts.h"

#include <QUrl>

namespace vz {

namespace {

QVariant row(const QString& nameKey, const QString& value = {}, const QUrl& url = {})
{
    return QVariantMap{{u"name"_s, Texts::get(nameKey)}, {u"value"_s, value}, {u"url"_s, url}};
}

// The last two arguments are member pointers, called on the item through std::invoke. A null item
// skips both calls and leaves the label with an empty value and URL.
template <typename Item>
QVariant linkRow(const QString& nameKey, const Ref<Item>& item, auto valueOf, auto urlOf)
{
    return item ? row(nameKey, std::invoke(valueOf, *item), std::invoke(urlOf, *item)) : row(nameKey);
}

QVariant phoneRow(const Entity& entity)
{
    return linkRow(u"prompt.Phone"_s, entity.primaryPhone(), &Phone::fullNumber, &Phone::phoneURL);
}

} // namespace

QVariantList infoRowsOf(const ServiceLocation& location)
{
    QVariantList rows{phoneRow(location), linkRow(u"prompt.Address"_s, location.primaryAddress(), &Address::fullAddress,
                                                  &Address::addressURL)};
    // Put in front, so a location with a client has three rows and one without has two.
    if (!location.clientName().isEmpty())
        rows.prepend(row(u"prompt.Client"_s, location.clientName()));
    return rows;
}

QVariantList infoRowsOf(const PersonBase& person)
{
    return {phoneRow(person),
            linkRow(u"prompt.Email"_s, person.primaryEmail(), &Email::emailAddress, &Email::emailURL)};
}

} // namespace vz
