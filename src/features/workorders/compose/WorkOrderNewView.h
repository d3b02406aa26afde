#pragma once

#include "features/workorders/compose/KeptAnswers.h"
#include "features/workorders/compose/WorkOrderDraft.h"
#include "model/Constants.h"
#include "model/locations/ServiceLocationBase.h"
#include "platform/device/Timer.h"
#include "shell/NotifiedWorkOrders.h"
#include "shell/scanning/BarcodeResult.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/View.h"

#include <set>

namespace vz {

/// The form of a new work order. It is the home view of those who may write work orders but not read them.
class WorkOrderNewView : public vz::View, public DraftHolder {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isClient READ isClient CONSTANT)
    Q_PROPERTY(bool backLogsOut READ backLogsOut NOTIFY stateChanged)
    /// An initial load has ended, one way or the other.
    Q_PROPERTY(bool isViewCreated MEMBER m_isViewCreated NOTIFY stateChanged)
    /// The chosen location's data has arrived.
    Q_PROPERTY(bool isComposing MEMBER m_isComposing NOTIFY stateChanged)
    Q_PROPERTY(bool isInternal READ isInternal WRITE setInternal NOTIFY stateChanged)
    Q_PROPERTY(bool showsClientContacts READ showsClientContacts NOTIFY stateChanged)
    Q_PROPERTY(bool isConnectionError READ isConnectionError NOTIFY stateChanged)
    /// The server has answered, and offers this user no location.
    Q_PROPERTY(bool offersNoLocation READ offersNoLocation NOTIFY stateChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY stateChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY stateChanged)
    /// The parts that the last try to send found lacking (`WorkOrderDraft::missing`) and that still lack it, each
    /// mapped to true.
    Q_PROPERTY(QVariantMap missingParts READ missingParts NOTIFY stateChanged)
    Q_PROPERTY(int longestText READ longestText CONSTANT)
public:
    using View::View;

    bool isClient() const { return m_dataManager.isClient(); }
    bool backLogsOut() const;
    bool isInternal() const { return m_isInternal; }
    void setInternal(bool isInternal);
    bool showsClientContacts() const;
    bool isConnectionError() const { return !m_failed.empty(); }
    bool offersNoLocation() const { return !isMissing(Load::Locations) && m_locations.isEmpty(); }
    /// Not while questions are missing, which might be required ones.
    bool canSend() const;
    bool isSending() const { return m_sendWait.isActive(); }
    QVariantMap missingParts() const;
    static int longestText() { return Constants::LONGEST_NOTE; }
    /// A chosen location stands for all that depends on it: places, recipients, message types and answers.
    bool holdsDraft() const override;

    Q_INVOKABLE void chooseLocation(int index);
    Q_INVOKABLE void scanBarcode();
    Q_INVOKABLE void changeMessageTypes();
    Q_INVOKABLE void selectDivisionUplineContacts();
    /// Repeats the loads that have failed.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void send();
    /// Drops the marks of the parts that now have what they lacked at the refused send. A text field that is marked
    /// calls it as it is typed in; the other parts' changes come through the view.
    Q_INVOKABLE void recheckMarks();
    void goBack() override;

signals:
    void stateChanged();

protected:
    void initialize() override;
    void remove() override;

private:
    enum class Load { Locations, Priorities, SizeLimit, LocationData, WorkOrderQuestions, MessageTypeQuestions };

    // In WorkOrderNewLoading.cpp.
    void start(Load load);
    void requestLocations(const WorkOrderDataManager::Answer& answer);
    void finish(Load load);
    void fail(Load load);
    bool isMissing(Load load) const { return m_pending.contains(load) || m_failed.contains(load); }
    bool areQuestionsMissing() const;
    void dropLocationLoads();
    void takeLocations(const Value& answer);
    void takePriorities();
    void takeLocationData();
    void takeQuestions();

    void showLocationData();
    void showPriorities();
    void showQuestions();
    void selectMessageRecipients(bool alsoOfProvider);
    void barcodeScanned(const BarcodeScannedEvent& event);
    void applyScannedPlace();
    bool isHomeView() const;
    void leave();
    void clearForm();

    // In WorkOrderNewSending.cpp.
    WorkOrderDraft draft() const;
    void prepAndSendWorkOrder(Post post, const RefList<Attachment>& attachments, Post::InternalFiles internalFiles);
    void takeOutcome(const WorkOrderDataManager::Ending& ending);
    void endSending(Callback<> onceClosed = {});

    WorkOrderDataManager m_dataManager;
    RemoteObject m_downloadRO{destinations::download};
    std::set<Load> m_pending;
    std::set<Load> m_failed;
    BusyWait m_loadWait;
    BusyWait m_sendWait;
    Timer m_sendDelay;

    RefList<ServiceLocationBase> m_locations;
    QString m_locationID;
    Ref<SublocationSectionHash> m_scannedPlace;
    KeptAnswers m_keptAnswers;
    bool m_isViewCreated = false;
    QStringList m_missingParts;
    bool m_isInUse = false;
    bool m_isComposing = false;
    bool m_isInternal = false;
    /// Since the recipients were last selected. A change of the internal flag alone leaves the provider's as they are.
    bool m_haveMessageTypesChanged = false;
};

} // namespace vz
