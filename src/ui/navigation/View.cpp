/*
 * Carries a screen through its life as its ViewNavigator directs: setActive() brings it to the
 * front or takes it away, and giveUp() ends it. Both reach the navigators inside the view before
 * its own hooks run. Navigation requests go the other way, from the view to its navigator and, at
 * the root of a stack, on to the view around it.
 */
#include "ui/navigation/View.h"

#include "platform/Literals.h"
#include "ui/navigation/PopUp.h"
#include "ui/navigation/SplitViewNavigator.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"
#include "ui/navigation/ViewNavigator.h"

namespace vz {

View::View(QQuickItem* parent) : QQuickItem(parent), m_contentItem(new QQuickItem(this)) {}

View::~View()
{
    // Taking the items apart changes the bar's visibility once more.
    if (m_actionBar)
        m_actionBar->disconnect(this);
}

View* View::of(QQuickItem* item)
{
    // The loop ends only at null or at a View, so the static_cast below needs no check.
    while (item && !qobject_cast<View*>(item))
        item = containerOf(item);
    return static_cast<View*>(item);
}

qreal View::coveredWidth() const
{
    return m_coveringSplit ? m_coveringSplit->coveredWidth() : 0;
}

void View::followCoveringPane()
{
    m_coveringSplit = SplitViewNavigator::holdingDetail(this);
    if (!m_coveringSplit)
        return;
    connect(m_coveringSplit, &SplitViewNavigator::coveredWidthChanged, this, &View::coveredWidthChanged);
    // Until now the width read 0, so bindings have to read it again.
    emit coveredWidthChanged();
}

Stage& View::stage() const
{
    return Stage::of(this);
}

void View::push(Destination destination, Transition transition)
{
    if (isOnTop())
        m_navigator->push(std::move(destination), transition);
}

void View::pop(Transition transition)
{
    if (isOnTop())
        m_navigator->pop(transition);
}

void View::goBack()
{
    if (!isOnTop())
        return;
    // With a depth of 3 this pops to 2; at 1 the host decides by the same rule, and without a host
    // the application is asked to exit.
    if (m_navigator->depth() > 1)
        pop();
    else if (View* host = m_navigator->hostView())
        host->goBack();
    else
        emit stage().exitRequested();
}

void View::handleBackKey()
{
    for (const ViewNavigator* inner : innerNavigators()) {
        if (View* page = inner->activeView(); page && inner->depth() > 1)
            return page->handleBackKey();
    }
    goBack();
}

QQmlListProperty<QObject> View::content()
{
    return m_contentItem->property("data").value<QQmlListProperty<QObject>>();
}

void View::setActionBar(QQuickItem* actionBar)
{
    Q_ASSERT(actionBar && !m_actionBar);
    m_actionBar = actionBar;
    actionBar->setParentItem(this);
    connect(actionBar, &QQuickItem::heightChanged, this, &View::layOut);
    connect(actionBar, &QQuickItem::visibleChanged, this, &View::layOut);
    layOut();
    emit actionBarChanged();
}

void View::classBegin()
{
    QQuickItem::classBegin();
    stage().create<QQuickItem>(u"ViewBackground"_s, this);
}

void View::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    layOut();
}

void View::setActive(bool active)
{
    if (m_active == active)
        return;
    // Typing ends while the view still counts as active, so a field that stores its text on losing
    // the focus does so before deactivate().
    if (!active && window() && of(window()->activeFocusItem()) == this)
        finishTyping(*window());
    m_active = active;
    // `m_active` must be set already, because the inner navigators read it through isLive().
    for (ViewNavigator* inner : innerNavigators())
        inner->present();
    if (m_active != active)
        return; // A view inside has navigated away already.
    active ? activate() : deactivate();
    emit activeChanged();
}

void View::giveUp()
{
    // Both the view's own navigator and an outer view's giveUp() can get here, and remove() may
    // run only once.
    if (std::exchange(m_givenUp, true))
        return;
    for (ViewNavigator* inner : innerNavigators())
        inner->giveUpViews();
    for (PopUp* popUp : stage().openPopUps()) {
        // The stage lists the open pop-ups of other views too; only those owned by this one are
        // closed.
        if (findChildren<PopUp*>().contains(popUp))
            popUp->close();
    }
    remove();
}

bool View::isOnTop() const
{
    return !m_givenUp && m_navigator && m_navigator->topView() == this;
}

QList<ViewNavigator*> View::innerNavigators() const
{
    auto navigators = findChildren<ViewNavigator*>();
    // findChildren() searches the whole tree, so it also finds navigators inside nested views;
    // those belong to their own host.
    navigators.removeIf([this](const ViewNavigator* inner) { return inner->hostView() != this; });
    return navigators;
}

void View::layOut()
{
    // A hidden view hides its bar too, which is no reason to move the content.
    const bool hasBar = m_actionBar && (m_actionBar->isVisible() || !isVisible());
    if (m_actionBar)
        m_actionBar->setWidth(width());
    // The limit keeps the content from getting a negative height: a bar of 80 in a view of 50
    // gives a top of 50 and a height of 0.
    const double top = hasBar ? std::min(m_actionBar->height(), height()) : 0;
    m_contentItem->setY(top);
    m_contentItem->setSize({width(), height() - top});
}

} // namespace vz
