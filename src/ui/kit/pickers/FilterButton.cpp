/*
 * Keeps just an index and looks up the item and text in Choices, so new rows signal the selection
 * too, while change() tells of the index alone.
 */
#include "ui/kit/pickers/FilterButton.h"

namespace vz {

FilterButton::FilterButton(QQuickItem* parent) : QQuickItem(parent)
{
    connect(&m_choices, &Choices::changed, this, &FilterButton::rowsChanged);
    connect(&m_choices, &Choices::changed, this, &FilterButton::selectionChanged);
}

void FilterButton::setSelectedIndex(int index)
{
    if (std::exchange(m_selectedIndex, index) == index)
        return;
    emit selectionChanged();
    if (isComponentComplete())
        emit change();
}

} // namespace vz
