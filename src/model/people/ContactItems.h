#pragma once

#include "platform/records/Record.h"

#include <QUrl>

namespace vz {

/// The base of an address, a telephone number and an e-mail address.
class PrimaryType : public Record {
    VZ_RECORD(PrimaryType, Record)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(bool, primary, setPrimary)
    VZ_FIELD(bool, visibleToClient, setVisibleToClient, true)
};

class Address : public PrimaryType {
    VZ_RECORD(Address, PrimaryType)
    VZ_FIELD(QString, addressLine1, setAddressLine1)
    VZ_FIELD(QString, addressLine2, setAddressLine2)
    VZ_FIELD(QString, city, setCity)
    VZ_FIELD(QString, stateText, setStateText)
    VZ_FIELD(QString, postalCode, setPostalCode)
    VZ_FIELD(QString, countryCode, setCountryCode)
    VZ_FIELD(QString, county, setCounty)

public:
    /// The street lines, then a line with city, state and postal code.
    QString fullAddress() const;
    /// Looks the address up in the device's map service.
    QUrl addressURL() const;
};

class Phone : public PrimaryType {
    VZ_RECORD(Phone, PrimaryType)
    VZ_FIELD(QString, number, setNumber, u""_s)
    VZ_FIELD(QString, extension, setExtension, u""_s)
    VZ_FIELD(QString, areaCode, setAreaCode, u""_s)
    VZ_FIELD(QString, postalCountryCode, setPostalCountryCode, u""_s)
    VZ_FIELD(QString, countryCallingCode, setCountryCallingCode, u""_s)

public:
    QString fullNumber() const;
    QUrl phoneURL() const;
};

class Email : public PrimaryType {
    VZ_RECORD(Email, PrimaryType)
    VZ_FIELD(QString, emailAddress, setEmailAddress)

public:
    QUrl emailURL() const;
};

} // namespace vz
