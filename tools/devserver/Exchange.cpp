/*
 * Decodes a raw HTTP request into an exchange that can be performed and then answered in the
 * protocol it came in. Exchange::of chooses by path: the remoting endpoint yields a decoded remote
 * message, any other path a form. The router gets the request through perform, which lets a
 * Refusal or BadRequest escape, so its caller still has to build an answer with failure.
 */
#include "devserver/Exchange.h"

#include "devserver/WireForm.h"
#include "model/ServerContract.h"
#include "platform/records/Conversions.h"
#include "platform/remoting/Messages.h"

#include <array>

namespace vz::dev {

namespace {

class RemoteExchange final : public Exchange {
public:
    // The base class is built before m_message, so the three values are read before the message is
    // moved from.
    explicit RemoteExchange(remoting::Request message)
        : Exchange({message.operation, message.destination, message.arguments}), m_message(std::move(message))
    {}

    void perform(const Router& router, const Reply& reply) const override
    {
        // A ping never reaches the router and is answered with a null result.
        reply(success(m_message.kind == remoting::Request::Ping ? Value() : router.call(request())));
    }

    RawResponse success(const Value& result) const override
    {
        remoting::Answer answer = emptyAnswer();
        answer.result = wireForm(result);
        return responseOf(answer);
    }

    // The HTTP status is ignored, because a remoting fault travels inside an ordinary answer with
    // status 200.
    RawResponse failure(const QString& text, int) const override
    {
        remoting::Answer answer = emptyAnswer();
        answer.fault = Fault{.text = text, .code = u"Server.Processing"_s};
        return responseOf(answer);
    }

private:
    /// Takes turns among the forms of an acknowledgement, so that a client meets them all.
    remoting::Answer emptyAnswer() const
    {
        using remoting::Answer;
        constexpr std::array forms{Answer::Small, Answer::Full, Answer::FullWithSmallMessage};
        // A response URI of "/7" gives 7, and 7 % 3 = 1 selects Full. Without a number it counts
        // as 0, which selects Small.
        const auto number = size_t(leadingInteger(QStringView(m_message.responseUri).mid(1)).value_or(0));

        Answer answer = Answer::to(m_message);
        answer.form = forms[number % forms.size()];
        answer.dsId = m_message.kind == remoting::Request::Ping ? remoting::newMessageId() : m_message.dsId;
        return answer;
    }

    static RawResponse responseOf(const remoting::Answer& answer)
    {
        const auto pieces = remoting::encodeAnswer(answer, classAliases());
        // A fault that cannot be encoded ends here too, so the client then gets plain text instead
        // of AMF.
        if (!pieces)
            return RawResponse::text(500, u"The answer exceeds the limits of AMF."_s);
        return {200, remoting::contentType, pieces->join()};
    }

    remoting::Request m_message;
};

class FormExchange final : public Exchange {
public:
    FormExchange(const RawRequest& http, Form form)
        : Exchange({.name = http.path, .form = std::move(form)}), m_httpMethod(http.method)
    {}

    void perform(const Router& router, const Reply& reply) const override
    {
        // The reply is handed on rather than called, since an endpoint may answer after this has
        // returned.
        router.submit(m_httpMethod, request(), reply);
    }

    RawResponse success(const Value& result) const override { return {200, {}, result.to<QString>().toUtf8()}; }

    RawResponse failure(const QString& text, int httpStatus) const override
    {
        return RawResponse::text(httpStatus, text);
    }

private:
    // Kept apart because Request has no member for it, while the router needs it to choose the
    // endpoint.
    QByteArray m_httpMethod;
};

std::shared_ptr<Exchange> remoteExchangeOf(const RawRequest& http)
{
    if (http.method != "POST" || http.headers.value("content-type") != remoting::contentType)
        throw BadRequest{u"remoting takes a POST of the type %1"_s.arg(QLatin1StringView(remoting::contentType))};
    QString error;
    auto message = remoting::decodeRequest(http.body, classAliases(), &error);
    if (!message)
        throw BadRequest{error};
    return std::make_shared<RemoteExchange>(std::move(*message));
}

} // namespace

std::shared_ptr<Exchange> Exchange::of(const RawRequest& http)
{
    if (http.path == remoting::endpointPath)
        return remoteExchangeOf(http);
    auto form = Form::of(http);
    if (!form)
        throw BadRequest{u"the body is no form"_s};
    return std::make_shared<FormExchange>(http, std::move(*form));
}

} // namespace vz::dev
