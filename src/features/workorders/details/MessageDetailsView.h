#pragma once

#include "features/workorders/Panes.h"
#include "features/workorders/details/MessageLoader.h"
#include "features/workorders/details/MessageTabs.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/View.h"

#include <optional>

namespace vz {

/// The page of one work order. It shows the stored copy until the server has answered, and in its place when the
/// server does not. On a tablet it stays while the user turns from one work order to the next.
class MessageDetailsView : public vz::View, public MessagePane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State pageState READ pageState NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subject READ subject NOTIFY changed)
    Q_PROPERTY(QString location READ location NOTIFY changed)
    /// The server could not give the work order, and the stored copy is shown.
    Q_PROPERTY(bool isReadOnly MEMBER m_isReadOnly NOTIFY changed)
    Q_PROPERTY(bool showsButtonBar READ showsButtonBar NOTIFY changed)
    Q_PROPERTY(bool canAddNote READ canAddNote CONSTANT)
    Q_PROPERTY(bool canFile READ canFile CONSTANT)
    /// Files at once, in place of a button bar that would offer nothing else.
    Q_PROPERTY(bool showsFileIcon READ showsFileIcon CONSTANT)
    Q_PROPERTY(bool showsBackButton READ showsBackButton NOTIFY showsBackButtonChanged)
public:
    enum class State { Empty, Loading, Shown, Failed };
    Q_ENUM(State)

    void loadMessage(const QString& messageID) override;
    void clearMessage(bool forget) override;
    void goBack() override;

    Q_INVOKABLE void reply() { compose(routes::ReplyKind::Reply); }
    Q_INVOKABLE void addInternalNote() { compose(routes::ReplyKind::InternalNote); }
    Q_INVOKABLE void forward();
    Q_INVOKABLE void file();
    Q_INVOKABLE void showInbox(QQuickItem* button);

    bool isLoading() const { return m_loader.isLoading(); }
    State pageState() const;
    QString title() const;
    QString subject() const;
    QString location() const;
    bool showsButtonBar() const;
    static bool canReply();
    static bool canAddNote();
    static bool canFile();
    static bool showsFileIcon() { return canFile() && !canReply(); }
    bool showsBackButton() const;

signals:
    void changed();
    void showsBackButtonChanged();

protected:
    void initialize() override;
    void activate() override;
    void remove() override;

private:
    void followLoader();
    void listenToTabs();
    QString firstMessageID() const;

    void turnTo(const QString& messageID);
    void reload();
    void takeRecord(const Ref<Message>& message);
    void fallBackOnStoredCopy();
    void takeEndOfLoad();
    void makeCurrent();
    void setTabViewData();
    bool hasThread() const;

    void compose(routes::ReplyKind kind);
    /// For a reply or forward, whose entry the thread is to show once the page is in front again.
    Callback<> reloadOncePosted();
    void editDueDate();
    void takeFiling(const QString& messageID);
    void openUpdateError();

    MessageLoader m_loader;
    std::optional<MessageTabs> m_tabs;
    CallbackScope m_filings;
    BusyWait m_loadWait;
    BusyWait m_fileWait;
    QString m_messageID;
    /// The work order of that id, once there is one to show.
    Ref<Message> m_message;
    /// Whether all that the General tab needs has been loaded for it.
    bool m_hasGeneralData = false;
    bool m_isReadOnly = false;
    bool m_error = false;
    bool m_viewCreated = false;
    bool m_reloadsWhenActive = false;
};

} // namespace vz
