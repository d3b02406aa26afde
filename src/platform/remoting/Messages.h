#pragma once

#include "platform/Literals.h"
#include "platform/records/AliasTable.h"
#include "platform/records/Value.h"
#include "platform/remoting/Fault.h"

#include <QByteArrayList>

#include <optional>
#include <vector>

// What client and server say to each other, one message in each HTTP body.
namespace vz::remoting {

inline constexpr QLatin1StringView endpointPath = "messagebroker/amf"_L1; ///< Below the server's base URL.
inline constexpr char contentType[] = "application/x-amf";

struct Request {
    enum Kind { Call, Ping };

    Kind kind = Call;
    QString responseUri = u"/1"_s;
    QString messageId;
    QString dsId; ///< As the answer to the ping gave it; absent before that.
    QString destination;
    QString operation;
    std::vector<Value> arguments;
};

struct Answer {
    /// The ways in which a server writes an acknowledge message. A decoded answer does not tell which it was.
    enum Form { Full, FullWithSmallMessage, Small };

    /// An acknowledgement of `request` that has no result yet.
    static Answer to(const Request& request);

    QString responseUri;
    QString correlationId; ///< The request's message id.
    QString dsId;
    Value result;
    std::optional<Fault> fault; ///< Makes the answer an error message.
    Form form = Full;
};

QString newMessageId();

/// Encoding gives the body in pieces that share large byte arrays, or nothing when a value exceeds the limits of the
/// format. Decoding gives nothing, and the reason in `error`, for a body that holds no such message.
std::optional<QByteArrayList> encodeRequest(const Request& request, const AliasTable& aliases);
std::optional<Request> decodeRequest(QByteArrayView bytes, const AliasTable& aliases, QString* error = nullptr);
std::optional<QByteArrayList> encodeAnswer(const Answer& answer, const AliasTable& aliases);
std::optional<Answer> decodeAnswer(QByteArrayView bytes, const AliasTable& aliases, QString* error = nullptr);

} // namespace vz::remoting
