/*
 * Runs the screen around the inspection in progress: it builds the tabs once the busy indicator is
 * open, listens to the events that their views dispatch, and decides when entries are stored.
 * Details entered on the services tab are pending until commitDetails() moves them into the
 * inspection, and are on disk only after a save. Hence each path that saves or leaves commits
 * first. The close dialog leads to saving for later, uploading or deleting, the last after a
 * second dialog.
 */
#include "features/inspection/InspectionView.h"

#include "features/inspection/Endings.h"
#include "features/questions/QuestionRoutes.h"
#include "model/inspection/Inspection.h"
#include "platform/device/Clock.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "shell/InspectionEvents.h"
#include "shell/NotStoredTexts.h"
#include "shell/Routes.h"
#include "shell/scanning/BarcodeScannerUtil.h"
#include "store/InspectionDAO.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/kit/dialogs/ToastMessage.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TabbedViewNavigator.h"
#include "ui/navigation/TypedText.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {

constexpr Route<> notes{"NotesScreen"};
constexpr Route<> summary{"SummaryScreen"};
constexpr Route<> signoff{"SignoffScreen"};

constexpr std::chrono::milliseconds pauseBetweenDialogs{200};

} // namespace

void InspectionView::goBack()
{
    finishTyping(stage());
    closeDialog().open();
}

void InspectionView::handleBackKey()
{
    // A delete dialog that askToDelete() has scheduled must not open after the back key was
    // pressed.
    m_betweenDialogs.stop();
    deleteDialog().close();
    if (View* view = tabs().activeView())
        view->handleBackKey();
}

void InspectionView::saveForLater()
{
    closeDialog().close();
    // Commits before the save, so that the pending details are part of what is stored.
    commitDetails();
    if (const auto inspection = AppData::getInstance().currentInspection()) {
        inspection->setCompletedDate(Clock::current().now());
        // Leaves on a failed save before anything is cleared: the inspection stays current and the
        // view open, so the user can try again.
        if (const Stored stored = InspectionDAO().saveInspection(inspection); !stored)
            return showError(this, inspectionNotSavedText(stored.fault()));
    }
    AppData::getInstance().clearInspection();
    pop();
}

void InspectionView::saveForUpload()
{
    closeDialog().close();
    // Saves only when something was committed. The check for missing answers follows in either
    // case, and may keep the user here.
    if (commitDetails())
        app().saveSoon();
    completeInspection(*this);
}

void InspectionView::askToDelete()
{
    closeDialog().close();
    // Gives the first dialog time to go before the second opens. remove() and the back key stop
    // the timer.
    m_betweenDialogs.start(pauseBetweenDialogs, [this] { deleteDialog().open(); });
}

void InspectionView::deleteInspection()
{
    deleteDialog().close();
    discardInspection(*this);
}

void InspectionView::initialize()
{
    m_wait = BusyWait(this);
    m_wait.onceOpen({this, [this] {
                         // remove() ends the wait, so an inactive one means that the view went
                         // away before the indicator had opened, and no tabs are built.
                         if (m_wait.isActive())
                             buildTabs();
                         m_wait.end();
                     }});
}

void InspectionView::remove()
{
    m_wait.end();
    m_betweenDialogs.stop();
}

void InspectionView::buildTabs()
{
    const auto inspection = AppData::getInstance().currentInspection();
    // The inspection may have been cleared during the wait; without one there is nothing to show.
    if (!inspection)
        return pop();

    // Precedes the tabs, so that an event dispatched by their first views already finds its
    // listener.
    listenToTabs();
    const auto addTab = [this](const QString& name, const QString& key, const QString& glyph, Destination firstView) {
        return &tabs().addTab({name, Texts::get(key), glyph}, std::move(firstView));
    };
    // The services and questions tabs exist only when they have content. Otherwise their pointers
    // stay null, which the code that uses them must allow for; with neither, notes is the tab at
    // index 0.
    if (inspection->serviceList().all().size() > 0)
        m_servicesTab = addTab(u"servicesTab"_s, u"prompt.Services"_s, IconText::checkmark,
                               routes::services(viewData(routes::inspection)));
    if (!inspection->customQuestionTemplates().isEmpty())
        m_questionsTab =
            addTab(u"questionsTab"_s, u"air.prompt.Questions"_s, IconText::questionMark, routes::customQuestions());
    addTab(u"notesTab"_s, u"prompt.Notes"_s, IconText::note, notes());
    addTab(u"summaryTab"_s, u"prompt.Summary"_s, IconText::summary, summary());
    addTab(u"signoffTab"_s, u"prompt.SignOff"_s, IconText::signature, signoff());
    followTabChanges();
    followFields();
}

void InspectionView::listenToTabs()
{
    auto* toast = &part<ToastMessage>("detailsToast");
    listen<AddDetails>([this, toast](const AddDetails& event) {
        commitDetails();
        tellServicesTab(DetailsAdded{});
        // Copies withMessage out of the event, because the callback may run after the reference to
        // the event has ended. Without withMessage, a failed save is not reported here.
        const auto tell = [this, toast, withMessage = event.withMessage](const Stored& stored) {
            if (withMessage && stored)
                toast->show(Texts::get(u"air.prompt.InspectionDetailsSaved"_s));
            else if (withMessage)
                showError(this, inspectionNotSavedText(stored.fault()));
        };
        // Only the disk may be called saved: the commits, and whatever else changed or an earlier save left unstored.
        app().saveSoon({this, tell});
    });
    listen<CloseToast>([toast] { toast->close(); });
    listen<LeadToAnswers>([this] {
        if (!m_questionsTab)
            return;
        tabs().select(*m_questionsTab);
        // Dispatched after the tab is selected, to the view that is then on top of it.
        if (View* view = m_questionsTab->activeView())
            view->dispatch(MarkAnswers{});
    });
    listen<ConfirmCloseInspection>([this] { goBack(); });
    listen<OpenScanner>([this] {
        BarcodeScannerUtil::scanBarcode(this, {this, &InspectionView::tellServicesTab<BarcodeScannedEvent>});
    });
    if (!stage().isTablet()) {
        listen<ShowTabBar>([this] { tabs().setTabBarVisible(true); });
        listen<HideTabBar>([this] { tabs().setTabBarVisible(false); });
    }
}

void InspectionView::followTabChanges()
{
    // Handled before the switch: details are committed when the services tab is the selected one,
    // and the save comes last so that it includes them.
    connect(&tabs(), &TabbedViewNavigator::changing, this, [this] {
        finishTyping(stage());
        if (tabs().selectedNavigator() == m_servicesTab)
            commitDetails();
        app().saveSoon();
    });
    connect(&tabs(), &TabbedViewNavigator::changed, this, [this] {
        // The first tab may have hidden the bar through HideTabBar; on the other tabs it has to be
        // visible again.
        if (tabs().selectedIndex() != 0)
            tabs().setTabBarVisible(true, false);
    });
}

/// Each keystroke is in the inspection already; leaving the field is when to store them, one save for all of them.
void InspectionView::followFields()
{
    connect(&stage(), &QQuickWindow::activeFocusItemChanged, &m_fieldWatch, [this] {
        const QQuickItem* editor = focusedEditor(stage());
        // exchange() stores the new state and yields the old one, so the save depends on the field
        // being left. From one field to another (true, true) saves, from a field to a button
        // (true, false) saves, and entering the first field (false, true) does not.
        if (std::exchange(m_isTypingHere, editor && isAncestorOf(editor)))
            app().saveSoon();
    });
}

bool InspectionView::commitDetails()
{
    const auto inspection = AppData::getInstance().currentInspection();
    // Evaluated left to right, so addDetails() runs only with both an inspection and a services
    // tab.
    return inspection && m_servicesTab && inspection->addDetails();
}

// Drops the event when there is no services tab or it has no active view.
template <typename Event>
void InspectionView::tellServicesTab(const Event& event)
{
    if (View* view = m_servicesTab ? m_servicesTab->activeView() : nullptr)
        view->dispatch(event);
}

TabbedViewNavigator& InspectionView::tabs() const
{
    return part<TabbedViewNavigator>("tabbedViewNavigator");
}

PopUp& InspectionView::closeDialog() const
{
    return part<PopUp>("confirmPopUp");
}

PopUp& InspectionView::deleteDialog() const
{
    return part<PopUp>("confirmAgainPopUp");
}

} // namespace vz
