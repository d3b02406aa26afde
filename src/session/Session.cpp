/*
 * Signs a user in, checks the sign-in again later and ends it. quickLogin() enters from stored
 * data alone, while login() and revalidate() both ask the server through callLoginUser().
 * m_isLoggedIn then decides what an answer or a fault means: a first sign-in goes on to
 * completeSignIn(), a running session only gets its user renewed. The user shared with the rest of
 * the application lives in AppData.
 */
#include "session/Session.h"

#include "model/Constants.h"
#include "model/VZResourceManager.h"
#include "model/locations/SublocationSectionHash.h"
#include "platform/Settings.h"
#include "platform/device/Clock.h"
#include "platform/records/Conversions.h"
#include "platform/remoting/RemotingChannel.h"
#include "session/AppData.h"
#include "session/PushClient.h"
#include "store/InspectionDAO.h"
#include "store/PersonDAO.h"
#include "store/ServiceLocationDAO.h"

#include <algorithm>
#include <array>

namespace vz {
namespace {

/// The roles that the screens are built around, so that a change of one needs a new sign-in.
constexpr std::array sessionRoles{
    &CurrentUser::hasAdvancedInspectionsRole,   &CurrentUser::hasAverageInspectionScoresRole,
    &CurrentUser::hasInspectionEditRole,        &CurrentUser::hasTimeTrackingRole,
    &CurrentUser::hasWorkOrderEditRole,         &CurrentUser::hasWorkOrderViewRole,
    &CurrentUser::hasMessageModuleViewRole,     &CurrentUser::hasFileCloseRole,
    &CurrentUser::hasCanEditCustomWOStatusRole,
};

bool haveSameRoles(const CurrentUser& one, const CurrentUser& other)
{
    return std::ranges::all_of(sessionRoles, [&](auto role) { return (one.*role)() == (other.*role)(); });
}

// One of the three is enough; a user with none of them would be refused even with the right
// password.
bool maySignIn(const CurrentUser& user)
{
    return user.hasInspectionEditRole() || user.isWorkOrderUser() || user.hasMessageModuleViewRole();
}

/// A server that cannot be trusted counts as one that cannot be reached, but the user is told which it is.
bool isConnectionFault(const Fault& fault)
{
    const QString text = fault.text.toLower();
    return text == Fault::sendFailed || text == Fault::timedOut || text == Fault::badAnswer
           || text == Fault::certificateRefused;
}

QString connectionFaultKey(const Fault& fault)
{
    return fault.text == Fault::certificateRefused ? u"air.error.ServerCertificateNotVerified"_s
                                                   : u"air.error.ErrorConnectingToServer"_s;
}

bool storedDisconnectFlag()
{
    return BaseDAO().loadPersistentData(Constants::DISCONNECT_SERVICE_TIS) == flagText(true);
}

void storeProviderSettings(const Value& answer, const CurrentUser& user)
{
    const ServiceLocationDAO dao;
    // An answer for a client user leaves the stored flag alone, and takeAnswer() then signs that
    // user in with the stored one.
    if (!user.isClientUser())
        dao.savePersistentData(Constants::DISCONNECT_SERVICE_TIS, flagText(answer[u"disconnectFlag"].to<bool>()));
    // Null means that the answer says nothing about it, so the stored value stays.
    if (const Value flag = answer[u"showWOStatusInInboxFlag"]; !flag.isNull())
        dao.savePersistentData(Constants::SHOW_WOSTATUS_INBOX, flagText(flag.to<bool>()));
    dao.saveUpdateSublocationHashes(answer[u"sublocationHashes"].to<RefList<SublocationSectionHash>>());
    dao.saveUpdateSectionHashes(answer[u"sectionHashes"].to<RefList<SublocationSectionHash>>());
}

} // namespace

// Asks no server, stores no credentials and does not emit signedIn(). When no stored user matches
// the name and password, nobody is entered.
void Session::quickLogin()
{
    m_push.restore();
    const PersonDAO dao;
    // Legacy inspections are converted on the login screen, so the user has to pass through it.
    if (InspectionDAO().getLegacyInspectionCount() > 0)
        return dao.removePersistentData(Constants::PASSWORD);

    m_userName = dao.loadPersistentData(Constants::USERNAME);
    m_credential = dao.loadPersistentData(Constants::PASSWORD);
    if (const auto user = dao.loadUser(m_userName, m_credential))
        enter(user, storedDisconnectFlag());
}

void Session::login(const QString& userName, const QString& credential)
{
    // An answer to an earlier attempt would otherwise be taken together with the new name and
    // password.
    m_loginRO.cancelAll();
    m_userName = userName;
    m_credential = credential;
    callLoginUser({});
}

void Session::revalidate()
{
    if (m_isLoggedIn)
        callLoginUser(AppData::getInstance().currentUser()->lastSynced());
}

void Session::end()
{
    // Cleared first: while it is set, revalidate() reads the current user, which clearAllData()
    // takes away.
    m_isLoggedIn = false;
    m_userName.clear();
    m_credential.clear();
    RemotingChannel::current().endSession();
    HttpClient::current().clearCookies();
    AppData::getInstance().clearAllData();
    m_push.forget();
    BaseDAO().removePersistentData(Constants::USERNAME);
    BaseDAO().removePersistentData(Constants::PASSWORD);
}

void Session::callLoginUser(const QDateTime& lastSynced)
{
    m_loginRO.call(u"loginUser"_s, {m_userName, m_credential, lastSynced, Settings::current().spID},
                   {this, &Session::takeAnswer}, {this, &Session::takeFault});
}

// Checks the answer before anything of it is stored, so a refused one leaves no trace in the
// store. If FRONTDESK was typed and the server says FrontDesk, the session goes on as FrontDesk; a
// name that differs in more than case leaves the typed one in place.
void Session::takeAnswer(const Value& answer)
{
    if (answer[u"error"].to<bool>())
        return refuse(u"air.error.InvalidUserNamePassword"_s);
    const auto user = answer[u"user"].to<Ref<CurrentUser>>();
    if (!user || !maySignIn(*user))
        return refuse(u"air.error.InvalidPermissions"_s);

    // The next revalidate() sends this time to the server.
    user->setLastSynced(Clock::current().now());
    if (numberOf(user->personID()) > 0)
        user->setPassword(m_credential);
    // The user is stored under the server's spelling, and must be found by the session's name when offline.
    if (user->userName().compare(m_userName, Qt::CaseInsensitive) == 0)
        m_userName = user->userName();
    // Stored for a running session as well, before validateUser() compares the roles.
    storeProviderSettings(answer, *user);
    PersonDAO().saveUpdateUserInformation(*user);

    if (m_isLoggedIn)
        validateUser(user);
    else
        completeSignIn(user, user->isClientUser() ? storedDisconnectFlag() : answer[u"disconnectFlag"].to<bool>());
}

void Session::takeFault(const Fault& fault)
{
    // Here the server has decided against the user, so a stored copy must not let them in.
    if (fault.text.contains("User Not Found"_L1))
        return refuse(u"air.error.InvalidUserNamePassword"_s);

    // Any other fault falls back on the user stored for this name and password. The kind of fault
    // matters only when there is none: a connection fault is reported as such, the rest as a wrong
    // name or password.
    const auto storedUser = PersonDAO().loadUser(m_userName, m_credential);
    if (!storedUser)
        refuse(isConnectionFault(fault) ? connectionFaultKey(fault) : u"air.error.InvalidUserNamePassword"_s);
    else if (m_isLoggedIn)
        AppData::getInstance().setCurrentUser(storedUser);
    else
        completeSignIn(storedUser, storedDisconnectFlag());
}

void Session::validateUser(const Ref<CurrentUser>& user)
{
    AppData& appData = AppData::getInstance();
    // The current user stays in place on a mismatch; refuse() only reports it.
    if (!haveSameRoles(*user, *appData.currentUser()))
        return refuse(u"air.error.UserInformationChanged"_s);
    appData.setCurrentUser(user);
    m_push.update();
}

void Session::completeSignIn(const Ref<CurrentUser>& user, bool disconnectsRatings)
{
    // Has to come before the push registration, whose update() reads the current user and would
    // unregister the device without one.
    enter(user, disconnectsRatings);
    BaseDAO().savePersistentData(Constants::USERNAME, m_userName);
    BaseDAO().savePersistentData(Constants::PASSWORD, m_credential);
    // A full sign-in turns notifications on whatever was stored before, while quickLogin() keeps
    // the restored choice.
    if (user->isWorkOrderUser() && PushClient::current().isSupported())
        m_push.setRegisterForNotifications(true);
    // Comes last, so that receivers find the user entered and the credentials stored.
    emit signedIn();
}

void Session::enter(const Ref<CurrentUser>& user, bool disconnectsRatings)
{
    m_isLoggedIn = true;
    AppData::getInstance().setCurrentUser(user);
    AppData::getInstance().setDisconnectServiceAndTrackingItemRatings(disconnectsRatings);
}

void Session::refuse(const QString& reasonKey)
{
    // Changes no state: m_isLoggedIn and the stored credentials stay as they are, also when a
    // running session is refused.
    emit refused(VZResourceManager::getString(reasonKey));
}

} // namespace vz
