#pragma once

#include "features/workorders/compose/FollowUpView.h"

namespace vz {

class RecipientPicker;

/// Forwards a work order to more recipients and message types. Those that it has already are selected and locked.
class WorkOrderForwardView : public vz::FollowUpView {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Chooses the receivers of the selected types, which undoes what was chosen by hand.
    Q_INVOKABLE void selectMessageRecipients();

protected:
    void initialize() override;
    void load() override;
    void fillForm() override;
    void submit() override;
    QString sentText() const override;
    QStringList formContent() const override;

private:
    RecipientPicker& clientContacts() const;
    RecipientPicker& spContacts() const;
};

} // namespace vz
