/*
 * Runs the page of one work order: it shows a stored copy, asks the loader for the server's
 * record, and passes the result to the tabs. turnTo() resets the page to a new id, and the
 * loader's signals then replace the copy, fall back on it or report failure. Events from the tabs
 * come back and lead to a reload, a pushed page or a filing. Callbacks that may outlast the shown
 * work order carry its id or record, which is compared before they act on the page.
 */
#include "features/workorders/details/MessageDetailsView.h"

#include "features/messages/MessageRows.h"
#include "features/workorders/InboxState.h"
#include "features/workorders/details/Changes.h"
#include "features/workorders/details/DetailRoutes.h"
#include "features/workorders/details/MessageFacts.h"
#include "features/workorders/details/TabEvents.h"
#include "model/Constants.h"
#include "platform/amf/Amf.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "store/MessageDAO.h"
#include "ui/navigation/SplitViewNavigator.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TabbedViewNavigator.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {

QString lastShownKey()
{
    // Keyed by person, so that users who share a device each return to their own last work order.
    return Constants::CURRENT_MESSAGE + signedInUser().personID();
}

bool haveSameContent(const Ref<Message>& a, const Ref<Message>& b)
{
    const auto bytes = amf::encode(a, classAliases());
    // A record that cannot be encoded counts as different, so the new one is taken.
    return bytes && bytes == amf::encode(b, classAliases());
}

} // namespace

void MessageDetailsView::loadMessage(const QString& messageID)
{
    m_viewCreated = true;
    // The same id without an error keeps the copy on screen, its questions and its general data
    // while it loads again.
    if (messageID != m_messageID || m_error)
        turnTo(messageID);
    // The wait is shown only when there is no thread to read in the meantime.
    m_loadWait = hasThread() ? BusyWait() : BusyWait(this);
    m_loader.start(messageID);
    app().notifiedWorkOrders().finish();
}

void MessageDetailsView::clearMessage(bool forget)
{
    m_loader.cancel();
    m_loadWait.end();
    if (forget)
        MessageDAO().removePersistentData(lastShownKey());
    AppData::getInstance().setCurrentMessage(nullptr);
    turnTo({});
}

void MessageDetailsView::goBack()
{
    if (m_tabs->askAboutUnsavedAnswers())
        return;
    // A link opens the page by itself for somebody who has no inbox.
    if (navigator()->depth() == 1 && !navigator()->hostView())
        app().gotoHomeView(true);
    else
        View::goBack();
}

void MessageDetailsView::forward()
{
    if (!m_message)
        return;
    AppData::getInstance().setCurrentMessage(m_message);
    const routes::WorkOrderForward forward{m_message, reloadOncePosted()};
    if (stage().isTablet())
        dispatch(ForwardMessage{forward});
    else
        push(routes::workOrderForward(forward), Transition::CoverUp);
}

void MessageDetailsView::file()
{
    if (pageState() != State::Shown || !canFile() || m_fileWait.isActive())
        return;
    m_fileWait = BusyWait(this);
    // The id is captured because the page may show another work order when the answer comes;
    // takeFiling() tells the two cases apart.
    fileCloseMessage(m_messageID, m_filings.bind<ChangeOutcome>([this, messageID = m_messageID](ChangeOutcome outcome) {
        m_fileWait.end();
        isAccepted(outcome) ? takeFiling(messageID) : openUpdateError();
    }));
}

void MessageDetailsView::showInbox(QQuickItem* button)
{
    if (auto* splitView = SplitViewNavigator::of(this))
        splitView->showFirstViewNavigatorInPopUp(button);
}

MessageDetailsView::State MessageDetailsView::pageState() const
{
    // Tested first: after a failure the id is still set, and a stored copy without a thread may be
    // held too, which would read as Loading or Shown.
    if (m_error)
        return State::Failed;
    if (m_message)
        return State::Shown;
    return m_messageID.isEmpty() ? State::Empty : State::Loading;
}

QString MessageDetailsView::title() const
{
    const QString number = orEmpty(m_message).workOrderID();
    return number.isEmpty() ? Texts::get(u"air.prompt.WorkOrder"_s)
                            : Texts::get(u"air.prompt.NumberedWorkOrder"_s, {number});
}

QString MessageDetailsView::subject() const
{
    return m_message ? titleOf(*m_message) : QString();
}

QString MessageDetailsView::location() const
{
    return orEmpty(m_message).serviceLocationName();
}

bool MessageDetailsView::showsButtonBar() const
{
    return pageState() == State::Shown && canReply() && !isFiledFor(signedInUser(), *m_message);
}

bool MessageDetailsView::canReply()
{
    return signedInUser().hasWorkOrderEditRole();
}

bool MessageDetailsView::canAddNote()
{
    return canReply() && !signedInUser().isClientUser();
}

bool MessageDetailsView::canFile()
{
    return signedInUser().isClientUser() || signedInUser().hasFileCloseRole();
}

// In landscape the inbox beside the page has one.
bool MessageDetailsView::showsBackButton() const
{
    const ScreenFacts& screen = stage().screenFacts();
    return !screen.isTablet() || (screen.isPortrait() && signedInUser().hasInspectionEditRole());
}

void MessageDetailsView::initialize()
{
    connect(&stage().screenFacts(), &ScreenFacts::resized, this, &MessageDetailsView::showsBackButtonChanged);
    // Filled before the loader and the events are connected, since their handlers use m_tabs.
    m_tabs.emplace(part<TabbedViewNavigator>("messageDetailViews"));
    followLoader();
    listenToTabs();
}

void MessageDetailsView::activate()
{
    if (std::exchange(m_reloadsWhenActive, false))
        reload();
    // Only the first activation picks a work order, and not even that one if loadMessage() has run
    // already.
    if (std::exchange(m_viewCreated, true))
        return;
    if (const QString messageID = firstMessageID(); !messageID.isEmpty()) {
        loadMessage(messageID);
        // Set again because loadMessage() shows no wait over a stored thread, while the first load
        // on opening does.
        m_loadWait = BusyWait(this);
    }
}

void MessageDetailsView::remove()
{
    m_loader.cancel();
    m_filings.cancel();
    m_loadWait.end();
    // The answer to a filing under way can no longer arrive here, so the inbox is marked as stale
    // in case it succeeds. The test has to come before m_fileWait ends, and a user must still be
    // signed in.
    if (m_fileWait.isActive() && AppData::getInstance().currentUser())
        InboxState::current().needsRefresh = true;
    m_fileWait.end();
}

void MessageDetailsView::followLoader()
{
    connect(&m_loader, &MessageLoader::recordArrived, this, &MessageDetailsView::takeRecord);
    connect(&m_loader, &MessageLoader::recordFailed, this, &MessageDetailsView::fallBackOnStoredCopy);
    connect(&m_loader, &MessageLoader::statusesArrived, this, [this] { m_loadWait.end(); });
    connect(&m_loader, &MessageLoader::templatesArrived, this, [this](const auto& templates) {
        m_tabs->showQuestions(m_messageID, templates, signedInUser().hasWOCustomEditRole());
    });
    connect(&m_loader, &MessageLoader::templatesFailed, this, [this] {
        // Stored questions stand in for the server's; `false` takes the place of the edit role, so
        // they come without the right to edit.
        m_tabs->showQuestions(m_messageID, MessageDAO().loadDynamicTemplatesByMessageID(m_messageID, signedInUser()),
                              false);
    });
    connect(&m_loader, &MessageLoader::loadEnded, this, &MessageDetailsView::takeEndOfLoad);
}

void MessageDetailsView::listenToTabs()
{
    listen<OpenErrorDialog>([this] { openUpdateError(); });
    listen<MessageFiled>([this](const MessageFiled& event) { takeFiling(event.messageID); });
    listen<ReopenEvent>([this] { reload(); });
    listen<SendToSPComplete>([this] {
        reload();
        InboxState::current().needsRefresh = true;
    });
    listen<EditDueDateEvent>([this] { editDueDate(); });
    listen<ViewSublocationsEvent>([this] {
        if (m_message)
            push(routes::messageSublocations(m_message->sublocations()));
    });
    listen<ViewDeficienciesEvent>(
        [this](const ViewDeficienciesEvent& event) { push(routes::messageDeficiencies(event.allDeficiences)); });
}

/// The work order that the page was opened for, else the current one, else the one that the user saw last.
QString MessageDetailsView::firstMessageID() const
{
    if (const QString named = viewData(routes::messageDetails); !named.isEmpty())
        return named;
    if (const auto current = AppData::getInstance().currentMessage())
        return current->id();
    const QString lastShown = MessageDAO().loadPersistentData(lastShownKey());
    // The remembered id counts only while the store still holds that work order for this user;
    // otherwise the page stays empty.
    return MessageDAO().loadMessage(lastShown, signedInUser(), false) ? lastShown : QString();
}

void MessageDetailsView::turnTo(const QString& messageID)
{
    // An open confirmation was asked for the work order shown before and must not file the next
    // one.
    part<PopUp>("fileConfirmation").close();
    m_reloadsWhenActive = false;
    m_messageID = messageID;
    m_message = messageID.isEmpty() ? nullptr : MessageDAO().loadMessage(messageID, signedInUser());
    m_hasGeneralData = m_isReadOnly = m_error = false;
    m_tabs->clearQuestions();
    setTabViewData();
}

void MessageDetailsView::reload()
{
    if (m_messageID.isEmpty())
        return;
    loadMessage(m_messageID);
    // The page keeps what it shows, so a reload runs without the wait that loadMessage() may have
    // put up.
    m_loadWait.end();
}

void MessageDetailsView::takeRecord(const Ref<Message>& message)
{
    // Keeping the object keeps the reader's place in the thread.
    if (!haveSameContent(message, m_message))
        m_message = message;
    m_isReadOnly = false;
    makeCurrent();
}

void MessageDetailsView::fallBackOnStoredCopy()
{
    // A copy without thread entries is not enough: the store is asked again, and if that has no
    // thread either, the load has failed.
    if (!hasThread())
        m_message = MessageDAO().loadMessage(m_messageID, signedInUser());
    if (hasThread()) {
        m_isReadOnly = true;
        return makeCurrent();
    }
    m_loader.cancel();
    m_loadWait.end();
    dispatch(MessageLoadFailed{});
    m_error = true;
    emit changed();
}

void MessageDetailsView::takeEndOfLoad()
{
    if (m_loader.hasGeneralData()) {
        m_hasGeneralData = true;
        setTabViewData();
    }
    if (!isLoading())
        m_loadWait.end();
}

void MessageDetailsView::makeCurrent()
{
    AppData::getInstance().setCurrentMessage(m_message);
    MessageDAO().savePersistentData(lastShownKey(), m_messageID);
    setTabViewData();
}

void MessageDetailsView::setTabViewData()
{
    // Before the general data is in, the General tab is read-only even with a fresh record:
    // m_isReadOnly false and m_hasGeneralData false give true.
    m_tabs->showThreadAndGeneral(m_message, m_hasGeneralData ? m_loader.priorities() : nullptr,
                                 m_isReadOnly || !m_hasGeneralData);
    emit changed();
}

bool MessageDetailsView::hasThread() const
{
    return m_message && !m_message->messageDetails().isEmpty();
}

void MessageDetailsView::compose(routes::ReplyKind kind)
{
    if (!m_message)
        return;
    AppData::getInstance().setCurrentMessage(m_message);
    const routes::WorkOrderReply reply{m_message, kind, reloadOncePosted()};
    if (stage().isTablet())
        dispatch(ReplyMessage{reply});
    else
        push(routes::workOrderReply(reply), Transition::CoverUp);
}

Callback<> MessageDetailsView::reloadOncePosted()
{
    // Bound to the work order shown now. If the page has turned to another by then, nothing is
    // reloaded; if it is covered, activate() reloads later.
    return {this, [this, messageID = m_messageID] {
                if (messageID != m_messageID)
                    return;
                isActive() ? reload() : void(m_reloadsWhenActive = true);
            }};
}

void MessageDetailsView::editDueDate()
{
    if (!m_message)
        return;
    // The page may load the work order again, or another one, while it is covered.
    const auto showSaved = [this, saved = m_message] {
        if (m_message && m_messageID == saved->id()) {
            // `saved` may be an older object of the same work order, so the date is copied to the
            // one on display.
            m_message->setDueDate(saved->dueDate());
            setTabViewData();
        }
    };
    push(routes::messageDueDate({m_message, {this, showSaved}}));
}

void MessageDetailsView::takeFiling(const QString& messageID)
{
    InboxState& inbox = InboxState::current();
    const bool isShown = messageID == m_messageID;
    if (inbox.advancedSearch) {
        if (isShown)
            loadMessage(messageID);
    } else if (stage().isTablet()) {
        isShown ? dispatch(FileCloseEvent{}) : dispatch(RefreshInbox{});
    } else {
        inbox.needsRefresh = true;
        if (!isShown)
            return;
        m_tabs->clearQuestions(); // A filed work order takes no more answers, so there is nothing to ask about.
        // A page in front leaves; a covered one stays where it is and loads the filed state
        // instead.
        isActive() ? goBack() : reload();
    }
}

void MessageDetailsView::openUpdateError()
{
    part<PopUp>("updateError").open();
}

} // namespace vz
