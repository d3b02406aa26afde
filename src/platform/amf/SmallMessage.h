#pragma once

#include "platform/Literals.h"

#include <QList>
#include <QStringList>

namespace vz::amf {

inline constexpr QLatin1StringView acknowledgeAlias = "flex.messaging.messages.AcknowledgeMessage"_L1;
inline constexpr QLatin1StringView commandAlias = "flex.messaging.messages.CommandMessage"_L1;
inline constexpr QLatin1StringView smallAcknowledgeAlias = "DSK"_L1;

/// The short, externalizable form of a message. Each section opens with flag bytes that tell which of its members
/// follow, seven to a byte.
struct SmallMessage {
    static constexpr int flagsPerByte = 7;
    static constexpr quint8 moreFlags = 0x80;

    /// Null for an alias that is none of a small message.
    static const SmallMessage* withAlias(QStringView alias);

    QString alias;
    QString fullAlias;
    QList<QStringList> sections;
};

} // namespace vz::amf
