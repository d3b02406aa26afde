#pragma once

#include "platform/Callback.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

#include <vector>

namespace vz {

/// The base of dialogs, menus, callouts and notices. It is declared in a view and hidden; while it is open it fills
/// the pop-up layer. A skin places its `panel` in that area and binds its motion to `progress`.
class PopUp : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The visible body. A press anywhere else is "outside".
    Q_PROPERTY(QQuickItem* panel MEMBER m_panel NOTIFY settingsChanged)
    /// Whether presses outside are kept from what lies beneath.
    Q_PROPERTY(bool modal MEMBER m_modal NOTIFY settingsChanged)
    Q_PROPERTY(bool closesOnPressOutside MEMBER m_closesOnPressOutside NOTIFY settingsChanged)
    /// Whether Stage::closeAllPopUps() closes it.
    Q_PROPERTY(bool closesWithAll MEMBER m_closesWithAll NOTIFY settingsChanged)
    Q_PROPERTY(BackKey backKey MEMBER m_backKey NOTIFY settingsChanged)
    Q_PROPERTY(int openDuration MEMBER m_openDuration NOTIFY settingsChanged)
    Q_PROPERTY(int closeDuration MEMBER m_closeDuration NOTIFY settingsChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    /// From 0, closed, to 1, open.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
public:
    /// What the back key does while this is the topmost pop-up. With PassOn, what lies beneath decides.
    enum class BackKey { Close, Ignore, PassOn };
    Q_ENUM(BackKey)

    explicit PopUp(QQuickItem* parent = nullptr);
    ~PopUp() override;

    /// Opens for `owner`, by default the item it is declared in. Does nothing when it is open.
    Q_INVOKABLE void open(QQuickItem* owner = nullptr);
    /// `commit` and `data` go to the closed() signal. Does nothing unless it is open.
    Q_INVOKABLE void close(bool commit = false, const QVariant& data = {});

    /// True from open() until close().
    bool isOpen() const { return m_phase == Phase::Opening || m_phase == Phase::Open; }
    /// Where its events bubble to, and what a callout points at.
    QQuickItem* owner() const { return m_owner ? m_owner.data() : m_home ? m_home.data() : parentItem(); }

    /// Calls back once it has opened: now if it has, and at the latest when an opening is cut short.
    void onceOpen(Callback<> callback);
    /// Calls back once it has closed: now if it is closed.
    void onceClosed(Callback<> callback);

    /// True if the pop-up took the key.
    virtual bool handleBackKey();
    bool closesWithAll() const { return m_closesWithAll; }
    double progress() const { return m_progress; }
    bool contains(const QPointF& point) const override;

signals:
    void aboutToOpen();
    /// Always later than the open() call, once the pop-up has been drawn.
    void opened();
    void closed(bool commit, const QVariant& data);
    void pressedOutside();
    void isOpenChanged();
    void progressChanged();
    void settingsChanged();

protected:
    QQuickItem* panel() const { return m_panel; }
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Phase { Closed, Opening, Open, Closing };

    bool isOnPanel(const QPointF& point) const;
    void animateTo(double progress, int duration);
    void finishOpening();
    void finishClosing();

    Phase m_phase = Phase::Closed;
    QPointer<QQuickItem> m_owner;
    QPointer<QQuickItem> m_home;
    QQuickItem* m_panel = nullptr;
    QQuickItem* m_shield;
    QVariantAnimation m_animation;
    std::vector<Callback<>> m_onceOpen;
    std::vector<Callback<>> m_onceClosed;
    QVariant m_result;
    double m_progress = 0;
    int m_openDuration = 150;
    int m_closeDuration = 150;
    BackKey m_backKey = BackKey::Close;
    bool m_commit = false;
    bool m_modal = true;
    bool m_closesOnPressOutside = false;
    bool m_closesWithAll = true;
};

} // namespace vz
