#pragma once

#include "model/ServerContract.h"
#include "platform/remoting/RemoteObject.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/View.h"

#include <QDateTime>

namespace vz {

class DateSpinner;

/// Changes a work order's due date on the server, with a reason.
class MessageDueDateView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void save();

protected:
    void initialize() override { showDueDate(); }
    void remove() override;

private:
    DateSpinner& dateSpinner() const;
    void showDueDate();
    void accept(const QDateTime& dueDate);
    void fail();

    RemoteObject m_messageRO{destinations::message};
    BusyWait m_wait;
};

} // namespace vz
