#pragma once

#include "platform/Ambient.h"
#include "platform/storage/StorageFault.h"
#include "session/Autosave.h"
#include "session/Session.h"
#include "shell/NotifiedWorkOrders.h"
#include "shell/Stacks.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/ViewNavigator.h"

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>

namespace vz {

/// Offered to the active view when the Dropbox chooser answers through a link.
struct ChooserAnswered {
    QString link;
};

/// The application object: `app()` in C++, `App` in QML. It owns the window and the session and joins the two.
class DERurederar : public QObject, public Ambient<DERurederar> {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(QString appVersion READ getAppVersion CONSTANT)
    Q_PROPERTY(QString loginErrorString READ loginErrorString NOTIFY loginErrorStringChanged)
public:
    /// The window takes the size of the current device's screen.
    explicit DERurederar(const Device& device);
    static DERurederar* create(QQmlEngine*, QJSEngine*);

    /// Shows the window with the splash on it. start() need not wait for it to be drawn: the splash stays until the
    /// first view fades in.
    void showSplash();
    /// Opens the store and shows the first view, or on a data folder that cannot be used only why. While another
    /// program holds the store it waits a moment on the splash, and returns meanwhile.
    void start(std::optional<StorageFault> folderFault = {});

    static QString getAppVersion();
    Stage& stage() { return m_stage; }
    ViewNavigator& navigator() const { return m_stage.navigator(); }
    bool isTablet() const { return m_stage.isTablet(); }
    PushRegistration& push() { return m_session.push(); }
    NotifiedWorkOrders& notifiedWorkOrders() { return m_notifiedWorkOrders; }

    bool isLoggedIn() const { return m_session.isLoggedIn(); }
    /// Leads to the home view, or sets `loginErrorString`.
    void login(const QString& userName, const QString& credential);
    /// Asks first, and stays if the inspection in progress cannot be saved.
    Q_INVOKABLE void logOut();
    /// Logs out at once, whatever becomes of the save. The login screen shows `reason`.
    void confirmLogout(const QString& reason = {});
    QString loginErrorString() const { return m_loginErrorString; }
    void setLoginErrorString(const QString& text);

    /// Call this before leaving or replacing the inspection in progress. When it is false the inspection could not be
    /// saved and the user has been told: stay.
    [[nodiscard]] bool saveBeforeLeaving();
    /// Saves the inspection in progress as the autosave does, once the current event has been handled, if it has
    /// changed since its last save. `saved` hears whether all of it is on the disk.
    void saveSoon(Callback<Stored> saved = {}) { m_autosave.saveSoon(std::move(saved)); }

    // Each replaces the whole stack; `reverse` slides as if going back.
    void gotoHomeView(bool reverse = false);
    /// Makes that location the current one.
    void goToServiceLocationDetailView(const QString& serviceLocationID, bool reverse = false);
    void popAllAndPushViews(Stack stack, bool reverse = false);
    /// What the home button does.
    Q_INVOKABLE void leaveForHomeView(const QJSValue& beforePop = {});

    template <typename Data>
    bool isShowing(Route<Data> route) const
    {
        return navigator().activeView() && navigator().activeView()->is(route);
    }

    /// Gives the status bar of iOS light or dark text.
    void refreshStatusBar(bool light = true);

signals:
    void loginErrorStringChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void awaitStore(std::chrono::milliseconds until);
    void askForStore(std::chrono::milliseconds until);
    void openStore(std::optional<StorageFault> folderFault);
    void lockPhoneToPortrait();
    void listen();
    void takeActivation();
    void takeLink(const QString& link);
    void takeSignIn();
    void takeRefusal(const QString& reason);
    void collectTypedText();
    void endSession();

    Session m_session;
    Autosave m_autosave;
    NotifiedWorkOrders m_notifiedWorkOrders{*this};
    QString m_loginErrorString;
    BusyWait m_signInWait;
    bool m_hasRefusedToClose = false;
    /// Those that arrive while the start waits for the store, for when it goes on.
    QStringList m_earlyLinks;
    QMetaObject::Connection m_linksWhileWaiting;
    Stage m_stage; // Last, so that the views end while all that they use is whole.
};

inline DERurederar& app()
{
    return DERurederar::current();
}

} // namespace vz
