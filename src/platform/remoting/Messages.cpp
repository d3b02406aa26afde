/*
 * Translates requests and answers to and from AMF packets that hold one message each. Encoding
 * builds a message object with the class alias and members of its kind, wraps it in a packet body
 * and hands it to the packet encoder. Decoding takes the single body, tells the kind of message by
 * its alias, operation and target, and reads the members by name. The response URI links the two
 * directions: an answer is addressed to the URI of its request plus a suffix for result or fault.
 */
#include "platform/remoting/Messages.h"

#include "platform/amf/Form.h"
#include "platform/amf/Packet.h"
#include "platform/amf/SmallMessage.h"
#include "platform/records/Record.h"

#include <QUuid>

namespace vz::remoting {

namespace {

constexpr QLatin1StringView remotingAlias = "flex.messaging.messages.RemotingMessage"_L1;
constexpr QLatin1StringView errorAlias = "flex.messaging.messages.ErrorMessage"_L1;
constexpr QLatin1StringView resultSuffix = "/onResult"_L1;
constexpr QLatin1StringView statusSuffix = "/onStatus"_L1;
constexpr QLatin1StringView noDsId = "nil"_L1;
constexpr int pingOperation = 5;

// Lets a decoder record the reason and return nothing in one statement; callers that want no
// reason pass null.
std::nullopt_t refuse(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString aliasOf(const Value& message)
{
    const auto object = message.to<Ref<Object>>();
    return object ? object->alias() : QString();
}

QString dsIdOf(const Value& message)
{
    const auto id = message[u"headers"][u"DSId"].to<QString>();
    // The counterpart of newMessage, which writes "nil" for an absent id. Undone here, so that the
    // placeholder never passes for a real id.
    return id == noDsId ? QString() : id;
}

/// A message in its small form carries an id as the 16 bytes of a UUID, under the name followed by "Bytes".
QString idOf(const Value& message, const QString& name)
{
    // The bytes win when present, and are written in the same upper-case form as newMessageId
    // uses, so that ids compare equal whichever form the message came in.
    const auto bytes = message[name + "Bytes"_L1].to<QByteArray>();
    return bytes.isNull() ? message[name].to<QString>() : uuidText(QUuid::fromRfc4122(bytes));
}

// Builds the members that the message kinds here have in common. Those without a value yet are
// still present, as null, empty or 0; callers set or append what their kind needs.
Ref<Object> newMessage(const QString& alias, const QString& messageId, const QString& dsId, Value body)
{
    auto message = Object::create({
        {u"body"_s, std::move(body)},
        {u"clientId"_s, nullptr},
        {u"destination"_s, u""_s},
        {u"headers"_s, Object::create({{u"DSId"_s, dsId.isEmpty() ? noDsId : dsId}})},
        {u"messageId"_s, messageId},
        {u"timestamp"_s, 0},
        {u"timeToLive"_s, 0},
    });
    message->setAlias(alias);
    return message;
}

Value pingMessage(const Request& request)
{
    const auto message = newMessage(amf::commandAlias, request.messageId, request.dsId, Object::create());
    // Value shares objects, so this adds to the headers already inside the message, not to a copy.
    message->value(u"headers").to<Ref<Object>>()->append(u"DSMessagingVersion"_s, 1);
    message->append(u"correlationId"_s, u""_s);
    message->append(u"operation"_s, pingOperation);
    return message;
}

Value callMessage(const Request& request)
{
    const auto message =
        newMessage(remotingAlias, request.messageId, request.dsId, std::make_shared<ValueList>(request.arguments));
    // The destination exists since newMessage and is therefore set, while the members that follow
    // are new and appended.
    message->set(u"destination"_s, request.destination);
    message->append(u"operation"_s, request.operation);
    message->append(u"source"_s, nullptr);
    return message;
}

Value acknowledgeMessage(const Answer& answer)
{
    const auto message = newMessage(amf::acknowledgeAlias, newMessageId(), answer.dsId, answer.result);
    message->append(u"correlationId"_s, answer.correlationId);
    if (answer.form == Answer::FullWithSmallMessage)
        message->append(u"smallMessage"_s, nullptr);
    // The small form is derived from the finished full message, so both carry the same content.
    return answer.form == Answer::Small ? amf::inForm(amf::Form::SmallAcknowledge, message) : message;
}

// Requires answer.fault to be set, which encodeAnswer checks before choosing this function.
Value errorMessage(const Answer& answer)
{
    const auto message = newMessage(errorAlias, newMessageId(), answer.dsId, answer.fault->body);
    message->append(u"correlationId"_s, answer.correlationId);
    message->append(u"faultCode"_s, answer.fault->code);
    message->append(u"faultString"_s, answer.fault->text);
    message->append(u"faultDetail"_s, answer.fault->detail);
    // A client that reads the message by its class expects these too, even when we have nothing to put in them.
    message->append(u"rootCause"_s, nullptr);
    message->append(u"extendedData"_s, nullptr);
    return message;
}

/// A gateway that fails before it reaches a service answers with a plain status object instead of an error message.
Fault faultOf(const Value& message)
{
    // Prefers the name used in an error message and falls back to the one in a status object,
    // separately for each member. Without a faultString, for instance, the text comes from
    // description.
    const auto either = [&](QStringView name, QStringView statusName) {
        return (message[name].isNull() ? message[statusName] : message[name]).to<QString>();
    };
    return {.text = either(u"faultString", u"description"),
            .code = either(u"faultCode", u"code"),
            .detail = either(u"faultDetail", u"details"),
            .body = message[u"body"]};
}

std::optional<amf::Packet::Body> onlyBodyOf(QByteArrayView bytes, const AliasTable& aliases, QString* error)
{
    const auto packet = amf::decodePacket(bytes, aliases, error);
    if (!packet)
        return std::nullopt;
    // Callers read one message and would silently drop others, so a packet with none or several is
    // refused.
    if (packet->bodies.size() != 1)
        return refuse(error, u"the packet does not hold exactly one message"_s);
    return packet->bodies.front();
}

} // namespace

// The request's message id becomes the correlation id; the answer's own message id is made when it
// is encoded.
Answer Answer::to(const Request& request)
{
    return {.responseUri = request.responseUri, .correlationId = request.messageId, .dsId = request.dsId};
}

QString newMessageId()
{
    return uuidText(QUuid::createUuid());
}

std::optional<QByteArrayList> encodeRequest(const Request& request, const AliasTable& aliases)
{
    // A request's message travels inside a list of one, whereas encodeAnswer puts its message
    // directly into the body.
    const List<Value> messages{request.kind == Request::Ping ? pingMessage(request) : callMessage(request)};
    return amf::encodePacket({.bodies = {{u"null"_s, request.responseUri, messages}}}, aliases);
}

std::optional<Request> decodeRequest(QByteArrayView bytes, const AliasTable& aliases, QString* error)
{
    const auto body = onlyBodyOf(bytes, aliases, error);
    if (!body)
        return std::nullopt;

    const auto messages = body->value.to<List<Value>>();
    // Accepts the message bare or in a list of one. A list of several stays a list, which has no
    // alias, and is refused below.
    const Value message = messages.size() == 1 ? messages.first() : body->value;
    Request request{.responseUri = body->response, .messageId = idOf(message, u"messageId"_s), .dsId = dsIdOf(message)};
    // A command message with another operation falls through to the alias check and is refused.
    if (aliasOf(message) == amf::commandAlias && message[u"operation"].to<int>() == pingOperation) {
        request.kind = Request::Ping;
        return request;
    }
    if (aliasOf(message) != remotingAlias)
        return refuse(error, u"the message is neither a call nor a ping"_s);

    request.destination = message[u"destination"].to<QString>();
    request.operation = message[u"operation"].to<QString>();
    // The named copy keeps the list alive while its entries are read. A body that is not a list
    // leaves the arguments empty.
    if (const Value arguments = message[u"body"]; const auto* list = arguments.getIf<Ref<ValueList>>())
        request.arguments = (*list)->items();
    return request;
}

std::optional<QByteArrayList> encodeAnswer(const Answer& answer, const AliasTable& aliases)
{
    // For the response URI "/1" the target is "/1/onResult" or "/1/onStatus"; decodeAnswer cuts it
    // at the last slash to get "/1" back.
    const QString target = answer.responseUri + (answer.fault ? statusSuffix : resultSuffix);
    const Value message = answer.fault ? errorMessage(answer) : acknowledgeMessage(answer);
    return amf::encodePacket({.bodies = {{target, u""_s, message}}}, aliases);
}

std::optional<Answer> decodeAnswer(QByteArrayView bytes, const AliasTable& aliases, QString* error)
{
    const auto body = onlyBodyOf(bytes, aliases, error);
    if (!body)
        return std::nullopt;

    const Value& message = body->value;
    Answer answer{.responseUri = body->target.left(body->target.lastIndexOf(u'/')),
                  .correlationId = idOf(message, u"correlationId"_s),
                  .dsId = dsIdOf(message)};
    // Either sign is enough for a fault, since a plain status object lacks the error alias. A
    // result needs both its suffix and its alias, so an unexpected message is not taken for a
    // success.
    if (body->target.endsWith(statusSuffix) || aliasOf(message) == errorAlias)
        answer.fault = faultOf(message);
    else if (body->target.endsWith(resultSuffix) && aliasOf(message) == amf::acknowledgeAlias)
        answer.result = message[u"body"];
    else
        return refuse(error, u"the message is neither a result nor a fault"_s);
    return answer;
}

} // namespace vz::remoting
