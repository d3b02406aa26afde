#pragma once

#include "features/questions/CustomQuestionsView.h"
#include "model/ServerContract.h"
#include "platform/remoting/RemoteObject.h"
#include "shell/Routes.h"
#include "ui/kit/dialogs/BusyWait.h"

namespace vz {

/// The editable CUSTOM tab of a work order's page. It saves all answers at once, on the server and then in the store.
class WorkOrderCustomQuestionsView : public vz::CustomQuestionsView {
    Q_OBJECT
    QML_ELEMENT
    /// An answer has changed since the last save.
    Q_PROPERTY(bool dirty MEMBER m_dirty NOTIFY dirtyChanged)
public:
    Q_INVOKABLE void save();
    void goBack() override;

signals:
    void dirtyChanged();

protected:
    void initialize() override;
    void remove() override { abandonSave(); }
    void viewDataChanged() override;
    void loadCustomQuestions() override;

private:
    void takeAnswer(const routes::WorkOrderQuestions& sent, const Value& answer);
    void fail(const QString& textKey);
    void abandonSave();
    void setDirty(bool dirty);

    RemoteObject m_messageRO{destinations::message};
    BusyWait m_wait;
    /// The answers as the server has them, which a discard goes back to.
    routes::WorkOrderQuestions m_saved;
    bool m_dirty = false;
    bool m_editedWhileSaving = false;
};

} // namespace vz
