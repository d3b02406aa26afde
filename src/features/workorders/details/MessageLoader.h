#pragma once

#include "model/ServerContract.h"
#include "model/workorders/Message.h"
#include "platform/remoting/RemoteObject.h"

#include <QObject>

namespace vz {

/// Fetches one work order with the statuses, the priorities and its custom questions, side by side, and stores what
/// arrives. Each of the four loads ends, whatever goes wrong with it.
class MessageLoader : public QObject {
    Q_OBJECT
public:
    /// Drops what is still to come of the previous work order.
    void start(const QString& messageID);
    void cancel();

    /// Whether all but the custom questions have ended.
    bool hasGeneralData() const { return m_got.messageDO && m_got.woStatuses && m_got.priorities; }
    bool isLoading() const { return !m_messageID.isEmpty() && !(hasGeneralData() && m_got.customQuestions); }
    /// Absent when they could not be fetched.
    RefList<Priority> priorities() const { return m_priorities; }

signals:
    void recordArrived(const vz::Ref<vz::Message>& message);
    void recordFailed();
    void statusesArrived();
    /// The answers are in storage form.
    void templatesArrived(const vz::RefList<vz::DynamicInspectionTemplate>& templates);
    void templatesFailed();
    /// After each load's own signal.
    void loadEnded();

private:
    using Handler = void (MessageLoader::*)(const Value&);

    void call(const QString& operation, std::vector<Value> arguments, Handler handler);
    void takeRecord(const Value& answer);
    void takeStatuses(const Value& answer);
    void takePriorities(const Value& answer);
    void takeTemplates(const Value& answer);

    struct Arrivals {
        bool messageDO = false;
        bool woStatuses = false;
        bool priorities = false;
        bool customQuestions = false;
    };

    RemoteObject m_messageRO{destinations::message};
    CallbackScope m_statusesWrite;
    QString m_messageID;
    Arrivals m_got;
    RefList<Priority> m_priorities = nullptr;
};

} // namespace vz
