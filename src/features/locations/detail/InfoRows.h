#pragma once

#include <QVariantList>

// The rows of a ContactDisplay: maps of "name", "value" and "url". What is missing has a row without a value.
namespace vz {

class PersonBase;
class ServiceLocation;

/// The client, if there is one, the phone and the address.
QVariantList infoRowsOf(const ServiceLocation& location);
/// The phone and the e-mail address.
QVariantList infoRowsOf(const PersonBase& person);

} // namespace vz
