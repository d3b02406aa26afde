/*
 * Drives the new work order form: it starts the initial loads, reacts to the user's choices and
 * shows the data manager's content in the pickers. The chosen location is the centre. Changing it
 * drops what belonged to the old one, empties the dependent pickers and loads the new location's
 * data, after which places, message types, recipients and questions are filled. Message types and
 * the internal flag in turn reload questions. The pickers are named QML parts that are reached
 * through part(), and most state is announced through the single signal stateChanged.
 */
#include "features/workorders/compose/WorkOrderNewView.h"

#include "features/questions/QuestionList.h"
#include "features/workorders/compose/DivisionUpline.h"
#include "features/workorders/compose/FileAttachmentGroup.h"
#include "features/workorders/compose/MessageTypePicker.h"
#include "features/workorders/compose/PlacePicker.h"
#include "features/workorders/compose/RecipientPicker.h"
#include "features/workorders/details/MessageFacts.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "shell/scanning/BarcodeScannerUtil.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/kit/panels/SidePanel.h"
#include "ui/kit/pickers/DatePickerButton.h"
#include "ui/kit/pickers/SelectionList.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {

void WorkOrderNewView::initialize()
{
    listen<ChooserAnswered>([this](const ChooserAnswered& event) {
        part<FileAttachmentGroup>("fileAttachmentGroup").handleDropboxFileSelection(event.link);
    });
    start(Load::Locations);
    // Priorities are kept in AppData across views, so they are loaded only when none are there
    // yet.
    if (AppData::getInstance().serviceProviderPriorities().isEmpty())
        start(Load::Priorities);
    else
        showPriorities();
    start(Load::SizeLimit);
}

void WorkOrderNewView::remove()
{
    // Stops whatever could still call back into the view. A send that is waiting in its delay is
    // given up here.
    m_dataManager.removeListeners();
    m_downloadRO.cancelAll();
    m_sendDelay.stop();
    m_loadWait.end();
    m_sendWait.end();
}

bool WorkOrderNewView::backLogsOut() const
{
    if (isClient() && !signedInUser().hasWorkOrderEditRole())
        return true;
    // With a location chosen on the home view, going back first offers to discard the draft.
    // leave() then clears the form, the location becomes empty, and the next step back logs out.
    return isHomeView() && m_locationID.isEmpty();
}

bool WorkOrderNewView::showsClientContacts() const
{
    // The provider's staff see the group even when it is empty; a client sees it only if there is
    // someone to choose.
    return m_isComposing && !m_isInternal && (!isClient() || !m_dataManager.clientRecipients().everyone().empty());
}

void WorkOrderNewView::chooseLocation(int index)
{
    if (index < 0 || index >= m_locations.size())
        return;
    const QString locationID = m_locations.at(index)->id();
    // Choosing the same location again does nothing, unless its data failed to load: then it
    // serves as another try.
    if (locationID == m_locationID && !m_failed.contains(Load::LocationData))
        return;

    m_locationID = locationID;
    m_isComposing = false;
    m_keptAnswers = {};
    // Must come before showLocationData(), which then shows the emptied data manager and so clears
    // the old location's places, types, recipients and questions.
    dropLocationLoads();
    showLocationData();
    if (!locationID.isEmpty()) {
        // From now on fail() no longer closes the view when a load fails, as the user has begun to
        // fill it in.
        m_isInUse = true;
        start(Load::LocationData);
    }
    recheckMarks();
    emit stateChanged();
}

void WorkOrderNewView::setInternal(bool isInternal)
{
    // Stores the new value and compares it with the old one in one step, so setting the same value
    // again starts no loads.
    if (std::exchange(m_isInternal, isInternal) == isInternal)
        return;
    if (m_isComposing) {
        // takeQuestions() waits for both loads and then rebuilds the question list once.
        start(Load::WorkOrderQuestions);
        start(Load::MessageTypeQuestions);
    }
    recheckMarks();
    emit stateChanged();
}

void WorkOrderNewView::changeMessageTypes()
{
    // takeQuestions() uses this up when the questions have arrived, and then selects the
    // provider's recipients anew as well. If the load fails, the flag stays set for the retry.
    m_haveMessageTypesChanged = true;
    start(Load::MessageTypeQuestions);
    recheckMarks();
}

void WorkOrderNewView::selectDivisionUplineContacts()
{
    DivisionUpline::apply(m_dataManager.clientRecipients().everyone());
    recheckMarks();
}

void WorkOrderNewView::scanBarcode()
{
    BarcodeScannerUtil::scanBarcode(this, {this, &WorkOrderNewView::barcodeScanned});
}

void WorkOrderNewView::goBack()
{
    // Open pickers close even during a send, when going back has no further effect.
    for (SidePanel* picker : findChildren<SidePanel*>())
        picker->close();
    if (isSending())
        return;
    if (backLogsOut())
        return app().logOut();
    confirm(this,
            {.icon = IconText::trash,
             .title = Texts::get(u"air.prompt.DiscardWorkOrder"_s),
             .message = Texts::get(u"air.prompt.DiscardWorkOrderWarning"_s),
             .okLabel = Texts::get(u"air.prompt.Discard"_s),
             .warns = true},
            {this, &WorkOrderNewView::leave});
}

void WorkOrderNewView::showLocationData()
{
    part<PlacePicker>("placePicker").setSublocations(m_dataManager.sublocations());
    part<MessageTypePicker>("possibleMessageTypesList").setMessageTypes(m_dataManager.messageTypes());
    part<RecipientPicker>("clientContactsGroup").setGroups(m_dataManager.clientRecipients());
    part<RecipientPicker>("hrContactsGroup").setGroups(m_dataManager.spRecipients());
    showQuestions();
}

void WorkOrderNewView::showPriorities()
{
    QStringList names;
    for (const auto& priority : AppData::getInstance().serviceProviderPriorities())
        names.append(priority->name());
    part<SelectionList>("prioritiesList").setDataProvider(names);
}

void WorkOrderNewView::showQuestions()
{
    const auto templates = m_dataManager.customQuestionTemplates();
    // Comes before setTemplates(), so that the list gets the new templates with the kept answers
    // already in them.
    m_keptAnswers.carryOverTo(templates);
    part<QuestionList>("questionList").setTemplates(templates);
}

void WorkOrderNewView::selectMessageRecipients(bool alsoOfProvider)
{
    const auto types = m_dataManager.messageTypes();
    // Clearing first keeps receivers of message types that are no longer selected from staying
    // chosen. The division upline is applied after the receivers, and the picker is refreshed last
    // to show the result.
    m_dataManager.clientRecipients().unselectEveryone();
    m_dataManager.clientRecipients().selectReceiversOf(types);
    selectDivisionUplineContacts();
    part<RecipientPicker>("clientContactsGroup").refresh();
    if (!alsoOfProvider)
        return;

    const RecipientGroups& provider = m_dataManager.spRecipients();
    provider.unselectEveryone();
    provider.selectReceiversOf(types);
    // Without message types there is nothing to choose the provider's receivers by, so everyone is
    // selected.
    if (types.isEmpty()) {
        for (const auto& person : provider.all)
            person->setSelected(true);
    }
    part<RecipientPicker>("hrContactsGroup").refresh();
}

void WorkOrderNewView::barcodeScanned(const BarcodeScannedEvent& event)
{
    if (!event.result)
        return;
    const QString locationID = orEmpty(event.result->hash).serviceLocationID();
    // While the locations are pending or have failed, there is no list to look the ID up in.
    if (locationID.isEmpty() || isMissing(Load::Locations))
        return showToast(this, Texts::get(u"air.error.NoSLInfoInBarcode"_s));
    const auto location = m_locations.find([&locationID](const auto& offered) { return offered->id() == locationID; });
    if (!location)
        return showToast(this, Texts::get(u"air.prompt.ServiceLocationNotFound"_s));

    // Kept before chooseLocation(), because a new location's sublocations arrive later.
    // takeLocationData() then applies the scanned place.
    m_scannedPlace = event.result->hash;
    const int index = m_locations.indexOf(location);
    part<SelectionList>("serviceLocations").setSelectedIndex(index);
    chooseLocation(index);
    // Covers the scan of a location that is already chosen, for which chooseLocation() returns
    // early and loads nothing.
    applyScannedPlace();
}

void WorkOrderNewView::applyScannedPlace()
{
    // The scanned place is kept while the user looks at other locations, and is applied only to
    // the one it belongs to.
    if (m_scannedPlace && m_scannedPlace->serviceLocationID() == m_locationID)
        part<PlacePicker>("placePicker").choose(m_scannedPlace->sublocationID(), m_scannedPlace->sectionID());
}

bool WorkOrderNewView::isHomeView() const
{
    return navigator() && navigator()->depth() == 1;
}

void WorkOrderNewView::leave()
{
    isHomeView() ? clearForm() : pop(Transition::UncoverDown);
}

void WorkOrderNewView::clearForm()
{
    // Forgotten first, or choosing the same location for the next work order would select the
    // scanned place again.
    m_scannedPlace = {};
    part<SelectionList>("serviceLocations").setSelectedIndex(0);
    // Index 0 is the placeholder. Choosing it also resets the places, message types, recipients,
    // questions and kept answers.
    chooseLocation(0);
    for (const char* input : {"subjectInput", "messageInput", "internalNoteInput"})
        part<QQuickItem>(input).setProperty("text", QString());
    part<DatePickerButton>("dueDatePicker").setSelectedDate({});
    part<FileAttachmentGroup>("fileAttachmentGroup").clear();
}

} // namespace vz
