#pragma once

#include "platform/records/Record.h"

namespace vz {

class InterfaceAddress : public Record {
    VZ_RECORD(InterfaceAddress, Record)
    VZ_FIELD(QString, address, setAddress, u""_s)
    VZ_FIELD(QString, broadcast, setBroadcast, u""_s)
    VZ_FIELD(int, prefixLength, setPrefixLength, -1)
    VZ_FIELD(QString, ipVersion, setIpVersion, u"IPV4"_s)
};

/// A network interface as the iOS utilities list it.
class NetworkInterface : public Record {
    VZ_RECORD(NetworkInterface, Record)
    VZ_FIELD(QString, name, setName, u""_s)
    VZ_FIELD(QString, displayName, setDisplayName, u""_s)
    VZ_FIELD(int, mtu, setMtu, -1)
    VZ_FIELD(bool, active, setActive)
    VZ_FIELD(QString, hardwareAddress, setHardwareAddress, u""_s)
    VZ_FIELD(RefList<InterfaceAddress>, addresses, setAddresses)
};

} // namespace vz
