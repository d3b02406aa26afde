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

/// A view that may hold a post that the user is writing: anything typed, picked or attached and not yet sent. While it
/// does, a work order that would replace it is offered first.
class DraftHolder {
public:
    /// Typed text has been committed.
    virtual bool holdsDraft() const = 0;

protected:
    ~DraftHolder() = default;
};

/// Opens the work orders that notifications and links name, one at a time. On a phone or a tablet a notification is
/// offered in a dialog, which on the desktop is only put up while a draft is at stake; there its title shows once the
/// work order opens.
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
    void offer();
    void open();
    void show();
    bool isDraftAtStake() const;
    void tellTitle();
    Dialog& pushNotificationDialog();

    DERurederar& m_application;
    QPointer<Dialog> m_dialog;
    CallbackScope m_opening;
    QString m_messageID;
    /// Of the notification that named it; none for a link.
    QString m_title;
    bool m_isLoadingMessage = false;
    /// The user has answered the dialog with View, so the work order opens whatever the active view holds.
    bool m_isAnswered = false;
    bool m_hasShownTitle = false;
};

} // namespace vz
