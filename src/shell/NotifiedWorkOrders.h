#pragma once

#include "platform/Callback.h"
#include "platform/records/Value.h"

#include <QObject>

namespace vz {

class Dialog;
class DERurederar;

/// A view that can turn to another work order by itself. While it is the active view, it is given the notified ones.
class WorkOrderPage {
public:
    virtual void loadMessage(const QString& messageID) = 0;

protected:
    ~WorkOrderPage() = default;
};

/// Opens the work orders that notifications and links name, one at a time.
class NotifiedWorkOrders : public QObject {
public:
    explicit NotifiedWorkOrders(DERurederar& application) : m_application(application) {}

    /// Both ignore what names no work order.
    void takeLink(const QString& link);
    void takeNotification(const Map<QString>& parameters);

    /// The work order that was named last, until the handling ends.
    QString pushNotificationMessageID() const { return m_messageID; }
    /// While this holds, nothing further is opened.
    bool isLoadingMessage() const { return m_isLoadingMessage; }
    /// Ends the handling. The page calls this once it has shown its work order, has failed to, or is left.
    void finish();

private:
    void open();
    void show();
    Dialog& pushNotificationDialog();

    DERurederar& m_application;
    QPointer<Dialog> m_dialog;
    CallbackScope m_opening;
    QString m_messageID;
    bool m_isLoadingMessage = false;
};

} // namespace vz
