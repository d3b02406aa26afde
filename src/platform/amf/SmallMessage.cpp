/*
 * Finds the small message that belongs to a short alias, with the member names that Parser needs
 * to make sense of its flags.
 */
#include "platform/amf/SmallMessage.h"

#include <algorithm>

namespace vz::amf {

const SmallMessage* SmallMessage::withAlias(QStringView alias)
{
    // The order is that of the flags: timestamp at 5 is bit 5 of the first byte, clientIdBytes at
    // 7 is bit 0 of the second.
    static const QStringList common{u"body"_s,       u"clientId"_s,      u"destination"_s,
                                    u"headers"_s,    u"messageId"_s,     u"timestamp"_s,
                                    u"timeToLive"_s, u"clientIdBytes"_s, u"messageIdBytes"_s};
    static const QStringList correlation{u"correlationId"_s, u"correlationIdBytes"_s};
    // An empty section still has flag bytes to be read.
    static const SmallMessage messages[] = {
        {u"DSA"_s, u"flex.messaging.messages.AsyncMessage"_s, {common, correlation}},
        {smallAcknowledgeAlias, acknowledgeAlias, {common, correlation, {}}},
        {u"DSC"_s, commandAlias, {common, correlation, {u"operation"_s}}},
    };

    const auto found = std::ranges::find(messages, alias, &SmallMessage::alias);
    return found == std::end(messages) ? nullptr : found;
}

} // namespace vz::amf
