/*
 * Finds the split view around an item by climbing from container to container, and opens the list
 * pane as a pop-up in portrait.
 */
#include "ui/navigation/SplitViewNavigator.h"

#include "ui/navigation/Stage.h"

namespace vz {

SplitViewNavigator* SplitViewNavigator::of(QQuickItem* item)
{
    while (item && !qobject_cast<SplitViewNavigator*>(item))
        item = containerOf(item);
    return static_cast<SplitViewNavigator*>(item);
}

SplitViewNavigator* SplitViewNavigator::holdingDetail(QQuickItem* item)
{
    for (QQuickItem* inner = item; item; inner = item, item = containerOf(item)) {
        // The nearest split view decides. `inner` is the child the climb came through, so an item
        // in the list pane, or the split view itself, gives null even if an outer split view holds
        // it in its detail pane.
        if (auto* split = qobject_cast<SplitViewNavigator*>(item))
            return inner == split->m_right ? split : nullptr;
    }
    return nullptr;
}

void SplitViewNavigator::showFirstViewNavigatorInPopUp(QQuickItem* control)
{
    if (m_popUp->isOpen() || !Stage::of(this).screenFacts().isPortrait())
        return;
    // Not opened for the control: the pane's events must not pass through the view that holds it.
    m_popUp->open(this);
    QQuickItem* source = control ? control : this;
    m_popUp->onceOpen({source, [source] { dispatchEvent(source, SplitPaneOpened{}); }});
}

void SplitViewNavigator::hideViewNavigatorPopUp()
{
    m_popUp->close();
}

} // namespace vz
