#pragma once

#include <QQuickItem>

namespace vz {

/// Turns pulling a list down into refresh(). The owner sets `loading` while it reloads.
class PullToRefreshList : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PullToRefreshListBase)
    Q_PROPERTY(bool pullToRefreshEnabled MEMBER m_isPullEnabled NOTIFY pullToRefreshEnabledChanged)
    Q_PROPERTY(bool loading READ isLoading WRITE setLoading NOTIFY phaseChanged)
    /// Negative while the list is pulled past its top. Setting it scrolls the list.
    Q_PROPERTY(double scrollPosition READ scrollPosition WRITE scrollTo NOTIFY scrolled)
    /// Whether the pull header shows.
    Q_PROPERTY(bool pulled READ isPulled NOTIFY phaseChanged)
    /// Whether letting go now would refresh.
    Q_PROPERTY(bool armed READ isArmed NOTIFY scrolled)
public:
    using QQuickItem::QQuickItem;

    bool isLoading() const { return m_phase == Phase::Loading; }
    void setLoading(bool loading);
    double scrollPosition() const { return m_scrollPosition; }
    void scrollTo(double position);
    bool isPulled() const { return m_phase == Phase::Pulled; }
    bool isArmed() const;

    /// The skin reports each position of the list, and the lifting of the finger.
    Q_INVOKABLE void track(double position);
    Q_INVOKABLE void release();

signals:
    void refresh();
    void scrollRequested(double position);
    void scrolled();
    void phaseChanged();
    void pullToRefreshEnabledChanged();

private:
    enum class Phase { Default, Pulled, Loading };

    void enter(Phase phase);

    Phase m_phase = Phase::Default;
    double m_scrollPosition = 0;
    bool m_isPullEnabled = true;
};

} // namespace vz
