/*
 * Forwards an existing work order to further recipients. The form loads the recipients and message
 * types for the message it was opened with and shows them in two pickers and a type list. Choices
 * are flags on the service's records: selectMessageRecipients sets them from the types, and submit
 * and formContent read them back.
 */
#include "features/workorders/compose/WorkOrderForwardView.h"

#include "features/workorders/compose/MessageTypePicker.h"
#include "features/workorders/compose/RecipientPicker.h"
#include "shell/Routes.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/theme/Texts.h"

namespace vz {

void WorkOrderForwardView::selectMessageRecipients()
{
    for (const RecipientGroups& side : {service().clientRecipients(), service().spRecipients()}) {
        // Clearing comes first, so receivers of a type that has been unselected drop out, as do
        // persons ticked by hand; locked persons stay.
        side.unselectUnlocked();
        side.selectReceiversOf(service().messageTypes());
    }
    clientContacts().refresh();
    spContacts().refresh();
}

void WorkOrderForwardView::initialize()
{
    const routes::WorkOrderForward forward = viewData(routes::workOrderForward);
    begin(forward.message, forward.onPosted);
}

void WorkOrderForwardView::load()
{
    service().getDataForForward(message().serviceLocationID(), message().id(), awaitedAnswer());
}

void WorkOrderForwardView::fillForm()
{
    clientContacts().setGroups(service().clientRecipients());
    spContacts().setGroups(service().spRecipients());
    // makeDefaultChoice has already selected a lone type. The pickers need their groups first, as
    // this call ends by refreshing them.
    if (service().messageTypes().size() == 1)
        selectMessageRecipients();
    part<MessageTypePicker>("possibleMessageTypesList").setMessageTypes(service().messageTypes());
}

void WorkOrderForwardView::submit()
{
    if (isClient() && !service().clientRecipients().isAnyoneSelected())
        return showError(this, Texts::get(u"air.error.ClientRecipientRequired"_s));

    Post record;
    record.add(u"serviceLocationID"_s, message().serviceLocationID());
    record.addRecipients(service().clientRecipients(), service().spRecipients());
    // Types the work order already has are locked and so not in this list.
    record.add(u"messageTypeIDsCSV"_s, service().getMessageTypeIDsCSV());
    record.add(u"messageID"_s, message().id());
    record.add(u"subLocSec"_s, u""_s);
    post(&WorkOrderDataManager::saveMessageForward, record);
}

QString WorkOrderForwardView::sentText() const
{
    return Texts::get(u"air.prompt.WorkOrderForwarded"_s);
}

QStringList WorkOrderForwardView::formContent() const
{
    // One "1" or "0" per person, then per type, in a fixed order, so that two results can be
    // compared: a selected and an unselected person with one selected type give 1, 0, 1.
    QStringList content;
    for (const RecipientGroups& side : {service().clientRecipients(), service().spRecipients()}) {
        for (const auto& person : side.everyone())
            content.append(person->selected() ? u"1"_s : u"0"_s);
    }
    for (const auto& type : service().messageTypes().all())
        content.append(type->selected() ? u"1"_s : u"0"_s);
    return content;
}

RecipientPicker& WorkOrderForwardView::clientContacts() const
{
    return part<RecipientPicker>("clientContacts");
}

RecipientPicker& WorkOrderForwardView::spContacts() const
{
    return part<RecipientPicker>("spContacts");
}

} // namespace vz
