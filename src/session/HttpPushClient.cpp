/*
 * Keeps the device registered with a push service through form posts, and passes on the
 * notifications that a poll brings. The public calls change what is wanted and then call
 * proceed(), which picks the next step; answers lead back to it, and failures go through
 * recover(). m_request carries one token, tag or unregister request at a time, while m_poll may
 * stay open beside it. The registration is stored sealed, so that the next run goes on with the
 * same token.
 */
#include "session/HttpPushClient.h"

#include "platform/Literals.h"
#include "platform/storage/PersistenceStore.h"
#include "platform/storage/ProtectedStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vz {
namespace {

constexpr auto storageKey = "push"_L1;
constexpr int unknownTokenStatus = 404;

// A value that is not a JSON string becomes an empty text: the number 12 arrives as "", not as
// "12".
Map<QString> textsOf(const QJsonObject& object)
{
    Map<QString> texts;
    for (const QString& name : object.keys())
        texts.insert(name, object[name].toString());
    return texts;
}

} // namespace

HttpPushClient::HttpPushClient(QUrl address) : m_address(std::move(address))
{
    load();
}

void HttpPushClient::applicationReady()
{
    m_isReady = true;
    proceed();
}

void HttpPushClient::registerDevice()
{
    m_isWanted = true;
    proceed();
}

// The next registration gets a token of its own, so that nothing meant for this user reaches the next.
void HttpPushClient::unregisterDevice()
{
    m_isWanted = false;
    // A token request may still be under way. Its answer would bring in a token although the
    // device is no longer wanted.
    m_request.abort();
    if (!m_registration.token.isEmpty()) {
        // Set before replaceToken() stores the registration, so that one write holds both the
        // retired token and the empty current one, and the next run can still retire it.
        m_registration.retiredToken = m_registration.token;
        replaceToken({});
    }
    proceed();
}

void HttpPushClient::setTag(const QString& name, int value)
{
    // Unsent tags are not part of the stored registration; they wait here until there is a token
    // to send them under.
    m_unsentTags.insert(name, value);
    proceed();
}

void HttpPushClient::proceed()
{
    if (!isSupported() || !m_isReady || m_request.isRunning())
        return;
    m_retry.stop();
    // Comes before the check of m_isWanted, which unregisterDevice() has cleared although the
    // service must still be told. It also holds back a new token until the old one is retired.
    if (!m_registration.retiredToken.isEmpty())
        return retireToken();
    if (!m_isWanted)
        return;
    if (m_registration.token.isEmpty())
        requestToken();
    else if (!m_unsentTags.isEmpty())
        sendTag();
    else if (!m_poll.isRunning())
        poll();
}

void HttpPushClient::requestToken()
{
    m_request = post(u"register"_s, {}, [this](const QJsonObject& answer) {
        const QString token = answer["token"_L1].toString();
        // Going on without a token would make proceed() ask for one again at once, over and over.
        if (token.isEmpty())
            return recover({.error = HttpError::Malformed});
        replaceToken(token);
        // Emitted before proceed(), so that tags set by the receivers go out ahead of the first
        // poll.
        emit tokenReceived();
        proceed();
    });
}

void HttpPushClient::retireToken()
{
    m_request = post(u"unregister"_s, {{u"token"_s, m_registration.retiredToken}}, [this](const QJsonObject&) {
        m_registration.retiredToken.clear();
        store();
        proceed();
    });
}

void HttpPushClient::sendTag()
{
    const QString name = m_unsentTags.firstKey();
    const int value = m_unsentTags.first();
    const FormFields fields{
        {u"token"_s, m_registration.token}, {u"name"_s, name}, {u"value"_s, QString::number(value)}};
    // setTag() may change the value meanwhile. If 5 was sent and the map now holds 7, the entry
    // stays, and proceed() sends the 7.
    m_request = post(u"tag"_s, fields, [this, name, value](const QJsonObject&) {
        if (m_unsentTags.value(name) == value)
            m_unsentTags.remove(name);
        proceed();
    });
}

void HttpPushClient::poll()
{
    const FormFields fields{{u"token"_s, m_registration.token},
                            {u"after"_s, QString::number(m_registration.lastNumber)}};
    m_poll = post(u"poll"_s, fields, std::bind_front(&HttpPushClient::deliver, this));
}

void HttpPushClient::deliver(const QJsonObject& answer)
{
    if (!answer["notifications"_L1].isArray())
        return recover({.error = HttpError::Malformed});
    for (const QJsonArray notifications = answer["notifications"_L1].toArray(); const QJsonValue each : notifications) {
        // A receiver of the signal may have unregistered the device; the rest belongs to the token
        // given up.
        if (!m_isWanted)
            break;
        // Stored before the signal, so that a run that ends while it is handled does not ask for
        // the same notification again.
        m_registration.lastNumber = each["number"_L1].toInt();
        store();
        emit notificationReceived(textsOf(each["parameters"_L1].toObject()));
    }
    proceed();
}

HttpCall HttpPushClient::post(const QString& path, const FormFields& fields,
                              std::function<void(const QJsonObject&)> onAnswer)
{
    HttpRequest request = formRequest(m_address.resolved(path), fields);
    request.usesCookies = false;
    const auto finish = [this, onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        const QJsonDocument answer = QJsonDocument::fromJson(response.body);
        if (response.succeeded() && answer.isObject())
            onAnswer(answer.object());
        else
            recover(response);
    };
    return HttpClient::current().post(request, {this, finish});
}

void HttpPushClient::recover(const HttpResponse& failure)
{
    // Without a current token, a 404 is an ordinary failure and waits for the retry.
    const bool hasLostToken = failure.status == unknownTokenStatus && !m_registration.token.isEmpty();
    if (hasLostToken)
        replaceToken({});
    // A poll that runs into its time limit is simply opened again; other failures wait 30 seconds,
    // unless another call to proceed() comes first.
    if (hasLostToken || failure.error == HttpError::TimedOut)
        proceed();
    else
        m_retry.start(retryDelay, [this] { proceed(); });
}

void HttpPushClient::replaceToken(const QString& token)
{
    // Both calls may carry the old token, and a late poll answer would set lastNumber for the
    // wrong one.
    m_request.abort();
    m_poll.abort();
    m_registration.token = token;
    m_registration.lastNumber = 0;
    store();
}

void HttpPushClient::load()
{
    const QByteArray sealed = PersistenceStore::current().value(storageKey).value_or(QByteArray());
    // Text that does not parse gives empty tokens and the number 0, which is the state of a device
    // not yet registered.
    const auto stored = QJsonDocument::fromJson(ProtectedStorage::current().unseal(QString::fromUtf8(sealed)).toUtf8());
    m_registration = {stored["token"_L1].toString(), stored["lastNumber"_L1].toInt(),
                      stored["retiredToken"_L1].toString()};
}

void HttpPushClient::store() const
{
    const QJsonDocument stored(QJsonObject{{u"token"_s, m_registration.token},
                                           {u"lastNumber"_s, m_registration.lastNumber},
                                           {u"retiredToken"_s, m_registration.retiredToken}});
    auto& persistence = PersistenceStore::current();
    persistence.setValue(storageKey, ProtectedStorage::current().seal(QString::fromUtf8(stored.toJson())).toUtf8());
    if (!persistence.flush())
        persistence.revert(storageKey); // Left pending, it would fail the flush of an inspection.
}

} // namespace vz
