/*
 * Keeps one navigator for each tab, all filling the same tab area, and switches by selecting one
 * and deselecting the other. The lists of navigators and tabs grow together, so an index means the
 * same tab in both. A change of tab or of a tab's active view also announces the tab bar, whose
 * visibility depends on the active view.
 */
#include "ui/navigation/TabbedViewNavigator.h"

#include <QQmlEngine>

namespace vz {

TabbedViewNavigator::TabbedViewNavigator(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &TabbedViewNavigator::changed, this, &TabbedViewNavigator::tabBarChanged);
}

ViewNavigator& TabbedViewNavigator::addTab(const Tab& tab, Destination firstView)
{
    auto* navigator = new ViewNavigator(m_tabArea);
    QQmlEngine::setContextForObject(navigator, qmlContext(this));
    const auto fillArea = [this, navigator] { navigator->setSize(m_tabArea->size()); };
    // The navigator is the context object, so its deletion ends the connection.
    connect(m_tabArea, &QQuickItem::widthChanged, navigator, fillArea);
    connect(m_tabArea, &QQuickItem::heightChanged, navigator, fillArea);
    fillArea();
    connect(navigator, &ViewNavigator::activeViewChanged, this, &TabbedViewNavigator::tabBarChanged);
    navigator->setSelected(false);
    navigator->replaceAll({std::move(firstView)});

    m_navigators.append(navigator);
    m_tabs.append(tab);
    if (m_selectedIndex < 0)
        select(0);
    return *navigator;
}

void TabbedViewNavigator::select(int index)
{
    // value() gives null for an index out of range, which makes such a call do nothing.
    ViewNavigator* next = m_navigators.value(index);
    if (!next)
        return;
    if (index == m_selectedIndex)
        return next->popToFirstView();

    if (ViewNavigator* previous = selectedNavigator()) {
        // Listeners still find the old tab selected here; by changed() the new one is in place.
        emit changing(m_selectedIndex, index);
        previous->setSelected(false);
    }
    m_selectedIndex = index;
    next->setSelected(true);
    emit changed();
}

View* TabbedViewNavigator::activeView() const
{
    return selectedNavigator() ? selectedNavigator()->activeView() : nullptr;
}

void TabbedViewNavigator::setTabBarVisible(bool visible, bool animated)
{
    // Announced before the visibility, so that the tab bar knows whether to animate when it
    // changes.
    m_tabBarAnimated = animated;
    emit tabBarAnimatedChanged();
    m_tabBarVisible = visible;
    emit tabBarChanged();
}

bool TabbedViewNavigator::isTabBarVisible() const
{
    // A view can hide the bar but not force it to show; with no active view the navigator's own
    // setting decides.
    return m_tabBarVisible && (!activeView() || activeView()->isTabBarVisible());
}

} // namespace vz
