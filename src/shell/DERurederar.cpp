/*
 * Carries the application from its splash to its quit, joining the window to the store, the
 * session, the autosave and the push client. start() goes to openStore() at once, or circles
 * through awaitStore() and askForStore() while another program holds the store. openStore() signs
 * in the user of the last run, shows the first view and calls listen(); from then on signals drive
 * what happens. Links arrive in takeLink(), answers about the user in takeSignIn() and
 * takeRefusal(). Logging out saves the inspection in progress first, and endSession() then takes
 * the views away before the user.
 */
#include "shell/DERurederar.h"

#include "model/VZResourceManager.h"
#include "model/people/CurrentUser.h"
#include "platform/Settings.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/extensions/iOSUtils.h"
#include "platform/storage/DurableFile.h"
#include "session/AppData.h"
#include "session/PushClient.h"
#include "shell/NotStoredTexts.h"
#include "shell/Routes.h"
#include "shell/StoreFailureView.h"
#include "store/InspectionDAO.h"
#include "store/ServiceLocationDAO.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/kit/dialogs/ToastMessage.h"
#include "ui/navigation/TypedText.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>

namespace vz {
namespace {

constexpr Route<> splash{"StartUpScreen"};
/// About what a save of a large inspection writes. With less room than this the user is told that the device is full.
constexpr qint64 roomToWork = 1024 * 1024;
/// How long a start waits, with the splash drawn, for another program to let go of the store before saying so.
constexpr std::chrono::milliseconds storeWait{1000};
// Against a wait of 1000 ms this gives about ten more asks before the start gives up.
constexpr std::chrono::milliseconds storeRetry{100};

QSize windowSizeOf(const DeviceClass& device)
{
    // A screen of 1080 by 1920 with a density scale of 3 gives a window of 360 by 640.
    return device.facts.screenSize / device.densityScale();
}

/// Tells of inspections listed again, at this start or at one that ended before the user had seen the notice.
void tellOfRelisting(QQuickItem* owner)
{
    const auto relisting = BaseDAO().untoldRelisting();
    if (relisting == BaseDAO::Relisting::None)
        return;
    const bool isRelisted = relisting == BaseDAO::Relisting::SnapshotsRelisted;
    // A store that was set aside shares its title with a rebuilt one and differs only in the
    // message.
    const bool isSetAside = relisting == BaseDAO::Relisting::StoreSetAside;
    showMessage(owner,
                {.icon = IconText::information,
                 .title = Texts::get(isRelisted ? u"air.prompt.InspectionsRelisted"_s : u"air.prompt.StoreRebuilt"_s),
                 .message = Texts::get(isRelisted   ? u"air.prompt.InspectionsRelistedMessage"_s
                                       : isSetAside ? u"air.prompt.StoreSetAsideMessage"_s
                                                    : u"air.prompt.StoreRebuiltMessage"_s)},
                {owner, [] { BaseDAO().relistingTold(); }});
}

bool isChooserAnswer(const QString& link)
{
    const QString key = Settings::current().chooserKey;
    // With an empty key the search would be for "db-" alone, and a link that merely contains those
    // letters would pass for an answer.
    return !key.isEmpty() && link.contains("db-"_L1 + key);
}

DialogText logoutQuestion(bool endsNotifications)
{
    QString message = Texts::get(u"air.prompt.AreYouSureYouWantToLogOut"_s);
    if (endsNotifications)
        message += u'\n' + Texts::get(u"air.prompt.YouWillNoLongerReceiveNotifications"_s);
    return {.icon = IconText::logout, .title = Texts::get(u"air.prompt.LogOut"_s), .message = message};
}

} // namespace

DERurederar::DERurederar(const Device& device) : m_stage(windowSizeOf({device.facts()}))
{
    m_stage.setTitle(u"Vadezod"_s);
    // Sends the events of the window through eventFilter(), which can hold a close back.
    m_stage.installEventFilter(this);
    // Queued, so that the window closes only after the code that asked for the exit has returned
    // to the event loop.
    connect(&m_stage, &Stage::exitRequested, &m_stage, &Stage::close, Qt::QueuedConnection);
    lockPhoneToPortrait();
}

DERurederar* DERurederar::create(QQmlEngine*, QJSEngine*)
{
    // The engine would otherwise take ownership of the object it gets here and delete it, although
    // it belongs to C++.
    QJSEngine::setObjectOwnership(&current(), QJSEngine::CppOwnership);
    return &current();
}

void DERurederar::showSplash()
{
    navigator().replaceAll({splash()});
    m_stage.show();
}

void DERurederar::start(std::optional<StorageFault> folderFault)
{
    // A fault of the folder skips the wait, since openStore() then only shows that fault.
    // Otherwise the deadline is fixed once: a start at an uptime of 5000 ms gives up at the first
    // ask at 6000 ms or later.
    if (!folderFault && BaseDAO().isHeldElsewhere())
        return awaitStore(Clock::current().uptime() + storeWait);
    openStore(folderFault);
}

// Waiting for a lock in SQLite would keep the window from being drawn, and the application from its quit signals.
void DERurederar::awaitStore(std::chrono::milliseconds until)
{
    // Each round of the wait comes through here, so the splash is put up and the links are
    // connected only if that has not been done yet. A connection that was cut tests as false, so a
    // later start connects anew.
    if (!isShowing(splash))
        navigator().replaceAll({splash()});
    if (!m_linksWhileWaiting)
        m_linksWhileWaiting = connect(&Device::current(), &Device::invoked, this,
                                      [this](const QString& link) { m_earlyLinks.append(link); });
    Clock::current().callAfter(storeRetry, {this, [this, until] { askForStore(until); }});
}

void DERurederar::askForStore(std::chrono::milliseconds until)
{
    if (!BaseDAO().isHeldElsewhere())
        return openStore({});
    if (Clock::current().uptime() < until)
        return awaitStore(until);
    // Links collected so far stay in m_earlyLinks, and are taken if a later start opens the store.
    disconnect(m_linksWhileWaiting);
    navigator().replaceAll({routes::storeFailure(StorageFault::InUse)}, Transition::CrossFade);
}

void DERurederar::openStore(std::optional<StorageFault> folderFault)
{
    // Does nothing if there was no wait. After one, links must stop going to m_earlyLinks, because
    // listen() connects them to takeLink().
    disconnect(m_linksWhileWaiting);
    StorageFault fault = folderFault.value_or(StorageFault::Unknown);
    // With a fault of the folder the database is not touched. Otherwise a failure replaces Unknown
    // in `fault` with its cause, which decides below whether the start can go on.
    const bool isReady = !folderFault && BaseDAO().createAndUpdateDatabase(&fault);
    // A full disk leaves what is stored to be read, and the queue to be uploaded, which frees space. A start that finds
    // the store ready writes nothing, so it asks the disk.
    const bool isFull = isReady ? !hasRoomIn(Device::current().storageDirectory(), roomToWork)
                                : fault == StorageFault::OutOfSpace && BaseDAO().isReadable();
    // Past this point the store is ready, or full but readable. Any other fault ends the start
    // here, with nobody signed in, no signals connected and no autosave running.
    if (!isReady && !isFull)
        return navigator().replaceAll({routes::storeFailure(fault)}, Transition::CrossFade);
    // A kill between the rows and the snapshot of a delete leaves the snapshot, with notes and signatures, behind.
    InspectionDAO::removeSnapshotsOfDeletes();

    // Comes before listen(), so a signal sent during this call does not lead to takeSignIn(). The
    // first view is chosen from AppData instead: home if there is a user, the login screen if not.
    m_session.quickLogin();
    const auto user = AppData::getInstance().currentUser();
    navigator().replaceAll({user ? homeViewOf(*user, isTablet()) : routes::logIn()}, Transition::CrossFade);
    tellOfRelisting(&navigator());

    // Must precede the links, the push client and revalidate(), so that a notification or a
    // refusal they may bring finds its receiver. It follows the first view, because links and
    // refusals act on the stack.
    listen();
    for (const QString& link : std::exchange(m_earlyLinks, {}))
        takeLink(link);
    PushClient::current().applicationReady();
    push().update();
    m_session.revalidate();
    m_autosave.start();
    if (isFull)
        showError(&navigator(), Texts::get(u"air.error.DeviceOutOfSpaceWhileRunning"_s));
}

QString DERurederar::getAppVersion()
{
    return Settings::appVersion();
}

void DERurederar::login(const QString& userName, const QString& credential)
{
    setLoginErrorString({});
    // Held in a member because the answer comes later: takeSignIn() or takeRefusal() ends the
    // wait.
    m_signInWait = BusyWait(&navigator(), Texts::get(u"air.prompt.SigningIn"_s) + "..."_L1);
    m_session.login(userName, credential);
}

void DERurederar::logOut()
{
    const auto leave = [this] {
        if (saveBeforeLeaving())
            endSession();
    };
    confirm(&navigator(), logoutQuestion(push().registerForNotifications()), {this, leave});
}

void DERurederar::confirmLogout(const QString& reason)
{
    finishTyping(m_stage);
    const Stored stored = m_autosave.saveInspectionInProgress();
    // The user is logged out even if the save failed, so the autosave is told to go on trying.
    // saveBeforeLeaving() does not do this, since there the user stays with the inspection.
    if (!stored)
        m_autosave.keepTrying(stored.fault());
    setLoginErrorString(reason);
    endSession();
    // Told last, because endSession() closes the pop-ups and replaces the stack, which would take
    // an earlier notice away.
    if (!stored)
        showError(&navigator(), inspectionStillUnsavedText(stored.fault()));
}

void DERurederar::setLoginErrorString(const QString& text)
{
    // std::exchange returns the old text, so setting the same text twice emits the signal once.
    if (std::exchange(m_loginErrorString, text) != text)
        emit loginErrorStringChanged();
}

bool DERurederar::saveBeforeLeaving()
{
    // Comes before the save, so that what is still being typed can go in with it.
    finishTyping(m_stage);
    const Stored stored = m_autosave.saveInspectionInProgress();
    if (!stored)
        showError(&navigator(), inspectionNotSavedText(stored.fault()));
    return bool(stored);
}

void DERurederar::gotoHomeView(bool reverse)
{
    if (const auto user = AppData::getInstance().currentUser())
        popAllAndPushViews({homeViewOf(*user, isTablet())}, reverse);
}

void DERurederar::goToServiceLocationDetailView(const QString& serviceLocationID, bool reverse)
{
    const auto user = AppData::getInstance().currentUser();
    if (!user)
        return;
    const auto location = ServiceLocationDAO().loadServiceLocation(serviceLocationID, user->personID());
    // A location without an id is one the store does not have for this user. The current location
    // is then cleared, and the home view is shown in place of the details.
    const bool isDownloaded = !location->id().isEmpty();
    AppData::getInstance().setCurrentServiceLocation(isDownloaded ? location : nullptr);
    if (isDownloaded)
        popAllAndPushViews(stackToLocation(*user, isTablet(), location), reverse);
    else
        gotoHomeView(reverse);
}

void DERurederar::popAllAndPushViews(Stack stack, bool reverse)
{
    navigator().replaceAll(std::move(stack), reverse ? Transition::SlideRight : Transition::SlideLeft);
}

void DERurederar::leaveForHomeView(const QJSValue& beforePop)
{
    if (!saveBeforeLeaving())
        return;
    // Reached only once the save has succeeded. `beforePop` runs while the old views are still on
    // the stack, and after the current location has been cleared.
    AppData::getInstance().setCurrentServiceLocation(nullptr);
    if (beforePop.isCallable())
        beforePop.call();
    gotoHomeView(true);
}

void DERurederar::refreshStatusBar(bool light)
{
    if (m_stage.screenFacts().device().isIOS7())
        iOSUtils::getInstance().refreshStatusBar(light ? iOSUtils::UIStatusBarStyleLightContent
                                                       : iOSUtils::UIStatusBarStyleDefault);
}

// The window stays open once over unsaved work. It must still be possible to quit.
bool DERurederar::eventFilter(QObject*, QEvent* event)
{
    // The flag is read and reset only for a close, since || stops at other events. A first close
    // over unsaved work is refused and sets it; the second finds it set, clears it and goes
    // through, so a third would be checked again.
    if (event->type() != QEvent::Close || std::exchange(m_hasRefusedToClose, false))
        return false;
    if (saveBeforeLeaving()) {
        // Even when the current inspection is saved, one left unsaved at an earlier logout may
        // still be waiting for its retry.
        const std::optional<StorageFault> unsaved = m_autosave.stillTrying();
        if (!unsaved)
            return false;
        showError(&navigator(), inspectionStillUnsavedText(*unsaved));
    }
    m_hasRefusedToClose = true;
    // Returning true keeps the event from the window, and ignoring it tells Qt that the close was
    // refused.
    event->ignore();
    return true;
}

void DERurederar::lockPhoneToPortrait()
{
    if (isTablet())
        return;
    // Takes the shorter side as the width, however the device is held: 800 by 400 becomes 400 by
    // 800. A maximum width of 400 and a minimum height of 401 then keep the window higher than it
    // is wide.
    const auto [width, height] = std::minmax({m_stage.width(), m_stage.height()});
    m_stage.resize(width, height);
    m_stage.setMaximumWidth(width);
    m_stage.setMinimumHeight(width + 1);
    m_stage.reportContentOrientationChange(Qt::PortraitOrientation);
}

void DERurederar::listen()
{
    connect(&Device::current(), &Device::activated, this, &DERurederar::takeActivation);
    // A mobile system may end an application in the background without notice, so typed text is
    // committed on the way there.
    connect(&Device::current(), &Device::deactivated, this, commitTypedText);
    connect(&Device::current(), &Device::invoked, this, &DERurederar::takeLink);
    connect(&PushClient::current(), &PushClient::notificationReceived, &m_notifiedWorkOrders,
            &NotifiedWorkOrders::takeNotification);
    connect(&m_session, &Session::signedIn, this, &DERurederar::takeSignIn);
    connect(&m_session, &Session::refused, this, &DERurederar::takeRefusal);
    connect(&m_autosave, &Autosave::aboutToSave, this, &DERurederar::collectTypedText);
    // On Android the keyboard can be put away while the editor keeps its focus, so its hiding
    // counts as the end of typing.
    if (Device::current().facts().system == DeviceFacts::System::Android) {
        connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] {
            if (!QGuiApplication::inputMethod()->isVisible())
                finishTyping(m_stage);
        });
    }
}

void DERurederar::takeActivation()
{
    m_session.revalidate();
    VZResourceManager::updateLocale();
    refreshStatusBar(isLoggedIn());
}

void DERurederar::takeLink(const QString& link)
{
    // Whatever is no chooser answer goes to the work orders, which drop a link they do not
    // recognise.
    if (isChooserAnswer(link))
        dispatchEvent(navigator().activeView(), ChooserAnswered{link});
    else
        m_notifiedWorkOrders.takeLink(link);
}

void DERurederar::takeSignIn()
{
    m_signInWait.end();
    refreshStatusBar();
    gotoHomeView();
}

void DERurederar::takeRefusal(const QString& reason)
{
    m_signInWait.end();
    // A refusal can answer login(), with nobody signed in, or revalidate(), with a user whose work
    // has to be saved and whose session must end. Both leave the reason on the login screen.
    if (isLoggedIn())
        confirmLogout(reason);
    else
        setLoginErrorString(reason);
}

// Runs when the autosave is about to save, so that text still in the focused editor can be part of
// it.
void DERurederar::collectTypedText()
{
    if (QQuickItem* editor = focusedEditor(m_stage))
        dispatchEvent(editor, TypedTextWanted{});
}

// The views leave first, so that they still find their user and whatever they start is cancelled. The toast may tell
// of a work order of the user, who is gone.
void DERurederar::endSession()
{
    m_stage.closeAllPopUps();
    for (PopUp* popUp : m_stage.openPopUps()) {
        if (qobject_cast<ToastMessage*>(popUp))
            popUp->close();
    }
    // Has to follow the closing of the pop-ups: finish() returns without resetting anything while
    // its dialog is open.
    m_notifiedWorkOrders.finish();
    navigator().replaceAll({routes::logIn()}, Transition::CrossFade);
    m_session.end();
}

} // namespace vz
