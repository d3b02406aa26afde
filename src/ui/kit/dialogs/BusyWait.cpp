/*
 * Ties one wait in the shared loading dialog to the life of a reference-counted ticket. Copies of
 * a BusyWait share that ticket, so ending one ends the wait for them all, and otherwise the last
 * copy to go ends it.
 */
#include "ui/kit/dialogs/BusyWait.h"

#include "ui/kit/dialogs/LoadingDialog.h"

#include <utility>

namespace vz {

struct BusyWait::Ticket {
    Ticket(LoadingDialog& shown, const QString& message) : dialog(&shown), id(shown.beginWait(message)) {}
    ~Ticket() { end(); }
    Q_DISABLE_COPY_MOVE(Ticket)

    void end()
    {
        // The flag is cleared before the dialog is called, so a second end() or the later
        // destructor does nothing.
        if (std::exchange(isActive, false) && dialog)
            dialog->endWait(id);
    }

    QPointer<LoadingDialog> dialog;
    int id;
    bool isActive = true;
};

BusyWait::BusyWait(const QQuickItem* owner, const QString& message)
    : m_ticket(std::make_shared<Ticket>(LoadingDialog::of(owner), message))
{}

bool BusyWait::isActive() const
{
    return m_ticket && m_ticket->isActive;
}

void BusyWait::setMessage(const QString& message) const
{
    if (m_ticket && m_ticket->dialog)
        m_ticket->dialog->setWaitMessage(m_ticket->id, message);
}

void BusyWait::onceOpen(Callback<> callback) const
{
    if (m_ticket && m_ticket->dialog && m_ticket->dialog->isOpen())
        m_ticket->dialog->onceOpen(std::move(callback));
    else
        callback();
}

void BusyWait::end(Callback<> onceClosed) const
{
    // The local copy keeps the ticket alive even if a handler run by the closing drops or
    // reassigns this BusyWait.
    const std::shared_ptr<Ticket> ticket = m_ticket;
    if (ticket)
        ticket->end();
    if (ticket && ticket->dialog)
        ticket->dialog->onceClosed(std::move(onceClosed));
    else
        onceClosed();
}

} // namespace vz
