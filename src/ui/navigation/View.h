#pragma once

#include "ui/navigation/Events.h"
#include "ui/navigation/Route.h"
#include "ui/navigation/Transition.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>

#include <any>
#include <type_traits>

namespace vz {

class SplitViewNavigator;
class Stage;
class ViewNavigator;

/// The base of every screen. What QML declares inside a view fills the area below its action bar.
///
/// A view that another one covers is destroyed, and later created again from its view data, unless it is `retained`.
class View : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QObject> content READ content)
    Q_PROPERTY(QQuickItem* actionBar READ actionBar WRITE setActionBar NOTIFY actionBarChanged)
    Q_PROPERTY(bool retained MEMBER m_retained NOTIFY retainedChanged)
    Q_PROPERTY(bool tabBarVisible MEMBER m_tabBarVisible NOTIFY tabBarVisibleChanged)
    /// A bar that the view keeps along its bottom edge, such as a row of tools: notices stand above it while it shows.
    Q_PROPERTY(QQuickItem* bottomBar MEMBER m_bottomBar NOTIFY bottomBarChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    /// How much of the view's left side the list pane of a split view covers now: what stands in the middle of the
    /// view keeps to the rest.
    Q_PROPERTY(qreal coveredWidth READ coveredWidth NOTIFY coveredWidthChanged)
    Q_CLASSINFO("DefaultProperty", "content")
public:
    explicit View(QQuickItem* parent = nullptr);
    ~View() override;

    /// The innermost view that is or contains `item`, if any.
    static View* of(QQuickItem* item);

    /// Available from initialize() on, and in property getters.
    Stage& stage() const;
    ViewNavigator* navigator() const { return m_navigator; }

    bool isActive() const { return m_active; }
    bool isRetained() const { return m_retained; }
    bool isTabBarVisible() const { return m_tabBarVisible; }
    QQuickItem* bottomBar() const { return m_bottomBar; }
    qreal coveredWidth() const;
    template <typename Data>
    bool is(Route<Data> route) const
    {
        return m_destination.screen == route().screen;
    }

    /// The view data, in the type that `route` gives it.
    template <typename Data>
    Data viewData(Route<Data>) const
    {
        return m_destination.data.has_value() ? std::any_cast<Data>(m_destination.data) : Data{};
    }

    /// Replaces the view data, which a re-creation then starts from, and calls viewDataChanged().
    template <typename Data>
    void setViewData(Route<Data>, std::type_identity_t<Data> data)
    {
        m_destination.data = std::move(data);
        viewDataChanged();
    }

    /// Both do nothing unless this view is the top of its stack, so a double tap or a late answer cannot go too far.
    void push(Destination destination, Transition transition = Transition::SlideLeft);
    void pop(Transition transition = Transition::SlideRight);

    /// What the back button does: pops this view, or at the root of a stack goes back from the view around it.
    Q_INVOKABLE virtual void goBack();

    /// The back key, when no pop-up or drawer took it: leaves a page pushed inside this view, else calls goBack().
    virtual void handleBackKey();

    template <typename Event>
    bool dispatch(const Event& event)
    {
        return dispatchEvent(this, event);
    }
    template <typename Event, typename Handler>
    QObject* listen(Handler handler)
    {
        return addEventListener<Event>(this, std::move(handler));
    }

    QQmlListProperty<QObject> content();
    QQuickItem* actionBar() const { return m_actionBar; }
    void setActionBar(QQuickItem* actionBar);

signals:
    void actionBarChanged();
    void retainedChanged();
    void tabBarVisibleChanged();
    void bottomBarChanged();
    void activeChanged();
    void coveredWidthChanged();

protected:
    /// Once, when the QML is complete and the view data is there.
    virtual void initialize() {}
    /// Each time the view comes to the front, after the views inside it.
    virtual void activate() {}
    /// Each time it leaves the front; typed text has been committed.
    virtual void deactivate() {}
    /// Once, when the view is given up. It is destroyed after it has slid out.
    virtual void remove() {}
    virtual void viewDataChanged() {}

    /// The object of this type and name that the view's QML declares: a dialog, a tabbed navigator.
    template <typename Part>
    Part& part(const char* objectName) const
    {
        auto* found = findChild<Part*>(QString::fromLatin1(objectName));
        if (!found)
            qFatal("%s has no part named %s", metaObject()->className(), objectName);
        return *found;
    }

    void classBegin() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    friend class ViewNavigator;

    void setActive(bool active);
    void followCoveringPane();
    void giveUp();
    bool isOnTop() const;
    QList<ViewNavigator*> innerNavigators() const;
    void layOut();

    Destination m_destination;
    ViewNavigator* m_navigator = nullptr;
    QPointer<SplitViewNavigator> m_coveringSplit;
    QQuickItem* m_contentItem;
    QQuickItem* m_actionBar = nullptr;
    QQuickItem* m_bottomBar = nullptr;
    bool m_retained = false;
    bool m_tabBarVisible = true;
    bool m_active = false;
    bool m_givenUp = false;
};

} // namespace vz
