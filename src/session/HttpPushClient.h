#pragma once

#include "platform/device/Timer.h"
#include "platform/http/Form.h"
#include "session/PushClient.h"

class QJsonObject;

namespace vz {

/// The push protocol of docs/server.md. Each answer leads to the next request that brings the service in line with
/// what is wanted; a poll stays open in between.
class HttpPushClient final : public PushClient {
public:
    static constexpr std::chrono::seconds retryDelay{30};

    /// Without an address there is no push support.
    explicit HttpPushClient(QUrl address);

    bool isSupported() const override { return !m_address.isEmpty(); }
    void applicationReady() override;
    void registerDevice() override;
    void unregisterDevice() override;
    void setTag(const QString& name, int value) override;

private:
    /// What outlasts a run.
    struct Registration {
        QString token;
        int lastNumber = 0;   ///< Of the notifications received under the token.
        QString retiredToken; ///< Given up, which the service is yet to learn.
    };

    void proceed();
    void requestToken();
    void retireToken();
    void sendTag();
    void poll();
    void deliver(const QJsonObject& answer);

    HttpCall post(const QString& path, const FormFields& fields, std::function<void(const QJsonObject&)> onAnswer);
    void recover(const HttpResponse& failure);
    void replaceToken(const QString& token);
    void load();
    void store() const;

    const QUrl m_address;
    Registration m_registration;
    Map<int> m_unsentTags;
    bool m_isReady = false;
    bool m_isWanted = false;
    HttpCall m_request;
    HttpCall m_poll;
    Timer m_retry;
};

} // namespace vz
