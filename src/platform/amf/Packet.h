#pragma once

#include "platform/records/AliasTable.h"
#include "platform/records/Value.h"

#include <QByteArrayList>

#include <optional>
#include <vector>

namespace vz::amf {

/// The AMF 0 envelope of a remoting request or answer.
struct Packet {
    struct Header {
        QString name;
        bool mustUnderstand = false;
        Value value;
    };

    struct Body {
        QString target;
        QString response;
        Value value;
    };

    std::vector<Header> headers;
    std::vector<Body> bodies;
};

/// A packet of version 3, whose values switch to AMF 3. It comes in pieces, among which large byte arrays are shared
/// with the packet, not copied. Nothing when a value exceeds the limits of the format.
std::optional<QByteArrayList> encodePacket(const Packet& packet, const AliasTable& aliases);

/// Reads values in AMF 0 as well as in AMF 3. Nothing, and the reason in `error`, for what is no packet.
std::optional<Packet> decodePacket(QByteArrayView bytes, const AliasTable& aliases, QString* error = nullptr);

} // namespace vz::amf
