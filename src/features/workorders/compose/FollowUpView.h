#pragma once

#include "features/workorders/compose/WorkOrderDataManager.h"
#include "model/Constants.h"
#include "model/workorders/Message.h"
#include "shell/NotifiedWorkOrders.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/View.h"

namespace vz {

/// What replying and forwarding share: a form about an existing work order that loads once, sends one post at a time,
/// and closes when the server has taken it. Without a work order it does neither.
class FollowUpView : public vz::View, public DraftHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString subject READ subject NOTIFY messageChanged)
    Q_PROPERTY(QString serviceLocationName READ serviceLocationName NOTIFY messageChanged)
    Q_PROPERTY(bool isClient READ isClient CONSTANT)
    /// False when the view was opened without a work order, and then there is nothing to load or send.
    Q_PROPERTY(bool hasWorkOrder READ hasWorkOrder NOTIFY messageChanged)
    Q_PROPERTY(bool isLoaded MEMBER m_isLoaded NOTIFY isLoadedChanged)
    Q_PROPERTY(int longestText READ longestText CONSTANT)
public:
    QString subject() const { return m_message->subject(); }
    QString serviceLocationName() const { return m_message->serviceLocationName(); }
    bool isClient() const { return m_service.isClient(); }
    bool hasWorkOrder() const { return !m_message->id().isEmpty(); }
    static int longestText() { return Constants::LONGEST_NOTE; }

    Q_INVOKABLE void send();
    void goBack() override { pop(Transition::UncoverDown); }
    /// Whether the form holds other than it did once it was loaded.
    bool holdsDraft() const override { return m_isLoaded && formContent() != m_loadedContent; }

signals:
    void messageChanged();
    void isLoadedChanged();

protected:
    using Ending = WorkOrderDataManager::Ending;
    using Operation = void (WorkOrderDataManager::*)(const Post&, Callback<Ending>);

    void remove() override;

    /// Asks the service for what the form needs, with an awaitedAnswer() for each call.
    virtual void load() = 0;
    /// Once all of those have arrived.
    virtual void fillForm() = 0;
    /// Checks the form, and either tells the user what is wrong or calls post().
    virtual void submit() = 0;
    /// The post is leaving. The server may take it even if no answer comes back.
    virtual void posting() {}
    /// What the user is told once the server has taken the post.
    virtual QString sentText() const = 0;
    /// What the user can change in the form, in a form that compares.
    virtual QStringList formContent() const = 0;

    /// `onPosted` is called once the server has taken a post.
    void begin(Ref<Message> message, Callback<> onPosted);
    WorkOrderDataManager::Answer awaitedAnswer();
    void post(Operation operation, const Post& record);

    const Message& message() const { return *m_message; }
    WorkOrderDataManager& service() { return m_service; }
    const WorkOrderDataManager& service() const { return m_service; }

private:
    void takeLoad();
    void failToLoad();
    void takeOutcome(const Ending& ending);

    Ref<Message> m_message = make<Message>();
    Callback<> m_onPosted;
    WorkOrderDataManager m_service;
    BusyWait m_wait;
    QStringList m_loadedContent;
    int m_pendingLoads = 0;
    bool m_isLoaded = false;
};

} // namespace vz
