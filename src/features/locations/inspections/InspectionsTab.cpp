/*
 * Lists the user's unfinished and finished inspections from the store, and opens, deletes or
 * uploads them. Opening loads the inspection by the ID of its entry and makes it current in
 * AppData before the screen is pushed. Deleting goes from askToDelete() through a question to
 * deleteEntry(), after which the lists are read anew. refusesWhileSending() guards both opening
 * and deleting against an upload under way.
 */
#include "features/locations/inspections/InspectionsTab.h"

#include "features/locations/Panes.h"
#include "features/upload/MobileData.h"
#include "features/upload/UploadRun.h"
#include "model/locations/ServiceLocation.h"
#include "model/people/CurrentUser.h"
#include "platform/Literals.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "shell/Routes.h"
#include "store/InspectionDAO.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/navigation/PopUp.h"
#include "ui/navigation/View.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {

namespace {

QString locationNameOf(const Ref<Inspection>& entry)
{
    return entry->serviceLocation()->name();
}

QString dateOf(const Ref<Inspection>& entry)
{
    return Texts::shortDateTime(entry->completedDate().toLocalTime());
}

// Both lists share these roles, so a row shows the same two texts in either.
const std::initializer_list<RowModel<Ref<Inspection>>::Role> roles{{"text", locationNameOf}, {"message", dateOf}};

DialogText deleteQuestion(const Ref<Inspection>& entry)
{
    return {.icon = IconText::trash,
            .title = Texts::get(u"air.prompt.DeleteStoredInspection"_s),
            .message = Texts::get(u"air.prompt.DeleteStoredInspectionWarning"_s, {locationNameOf(entry)}),
            .okLabel = Texts::get(u"prompt.Delete"_s),
            .warns = true};
}

} // namespace

InspectionsTab::InspectionsTab(QQuickItem* parent) : QQuickItem(parent), m_saved(roles), m_notUploaded(roles) {}

void InspectionsTab::readLists()
{
    const auto user = AppData::getInstance().currentUser();
    if (!user)
        return;
    m_saved.follow(InspectionDAO().loadUnfinishedInspectionList(user->personID()));
    m_notUploaded.follow(InspectionDAO().loadFinishedInspectionList(user->personID()));
}

void InspectionsTab::openSaved(int index)
{
    if (!m_saved.holds(index))
        return;
    const Ref<Inspection> entry = m_saved.at(index);
    // The inspection in progress is saved first: it may be this very one.
    if (refusesWhileSending(*entry) || !app().saveBeforeLeaving())
        return;
    // The list entry only supplies the ID. The inspection is read after the save above, so changes
    // just saved to this same one are included.
    const auto inspection = InspectionDAO().loadInspection(entry->id());
    if (!inspection) {
        // Asked only after a failed load, to tell an inspection that is gone from one that cannot
        // be read.
        const bool isLost = InspectionDAO().isLost(entry->id());
        return showError(
            this, Texts::get(isLost ? u"air.error.SavedInspectionLost"_s : u"air.error.SavedInspectionUnreadable"_s));
    }

    AppData& appData = AppData::getInstance();
    // The previous inspection is cleared before the new one is set, and the location is taken from
    // the new one, so the pushed screen finds the two matching.
    appData.clearInspection();
    appData.setCurrentInspection(inspection);
    appData.setCurrentServiceLocation(inspection->serviceLocation());
    pushFromPane(*View::of(this), routes::inspection());
}

void InspectionsTab::uploadQueue()
{
    confirmMobileData(this, {this, [this] {
                                 // Counted when the answer comes, not when the question is put, as
                                 // the queue may have emptied in between.
                                 if (m_notUploaded.count() > 0)
                                     findChild<PopUp*>(u"uploadDialog"_s)->open();
                             }});
}

void InspectionsTab::askToDelete(const RowModel<Ref<Inspection>>& list, int index)
{
    // Even when no question is put, deletionSettled goes out, so that whoever waits for it is not
    // left waiting.
    if (!list.holds(index))
        return emit deletionSettled();
    const Ref<Inspection> entry = list.at(index);
    if (refusesWhileSending(*entry))
        return emit deletionSettled();
    // The function holds the entry itself and not its index, because readLists() may reorder the
    // rows while the question is open.
    confirm(this, deleteQuestion(entry), {this, [this, entry] { deleteEntry(*entry); }},
            {this, &InspectionsTab::deletionSettled});
}

void InspectionsTab::deleteEntry(const Inspection& entry)
{
    emit deletionSettled();
    // Asked a second time, since an upload may have started while the question was open.
    if (refusesWhileSending(entry))
        return;
    closeIfCurrent(entry);
    InspectionDAO().deleteSavedInspection(entry, {this, &InspectionsTab::readLists});
}

// Shows the notice itself, so a caller only has to stop when the answer is true.
bool InspectionsTab::refusesWhileSending(const Inspection& entry)
{
    const bool isSending = UploadRun::isSending(entry.id());
    if (isSending)
        showToast(this, Texts::get(u"air.prompt.InspectionIsBeingUploaded"_s));
    return isSending;
}

} // namespace vz
