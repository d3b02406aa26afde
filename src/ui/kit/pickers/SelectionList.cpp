/*
 * Links a set of rows, the wheel that shows their labels and the picker that opens around it. A
 * choice by the program enters through setSelectedIndex() and is passed on to the wheel; a choice
 * by the user is read back from the wheel in takeChoice(), the one place here that emits change().
 * Until setList() has supplied a wheel, the rows and the index are merely stored, and showRows()
 * then brings the wheel up to date.
 */
#include "ui/kit/pickers/SelectionList.h"

#include "model/VZResourceManager.h"

#include <algorithm>

namespace vz {

SelectionList::SelectionList(QQuickItem* parent) : InlinePicker(parent)
{
    connect(&m_choices, &Choices::changed, this, &SelectionList::showRows);
}

void SelectionList::setDataProvider(const QVariant& rows)
{
    // The first values of the properties arrive in no particular order.
    if (m_choices.setSource(rows) && isComponentComplete())
        setSelectedIndex(0);
}

int SelectionList::selectedIndex() const
{
    // The index is stored as given and fitted only on reading, so one set before its rows is not
    // lost: 5 reads as 0 while there are no rows, and as 5 once there are ten.
    return std::clamp(m_selectedIndex, 0, std::max(count() - 1, 0));
}

void SelectionList::setSelectedIndex(int index)
{
    const bool differs = std::exchange(m_selectedIndex, index) != index;
    // Runs even for an unchanged index, because the wheel may have been turned away from it.
    showChoice();
    if (differs)
        emit selectedIndexChanged();
}

void SelectionList::setSelectedItem(const QVariant& item)
{
    if (const int index = int(m_choices.rows().indexOf(item)); index >= 0)
        setSelectedIndex(index);
}

QString SelectionList::selectedText() const
{
    return count() > 0 ? m_choices.labels().at(selectedIndex())
                       : VZResourceManager::getString(u"air.prompt.NoAvailableItems"_s);
}

void SelectionList::clear()
{
    m_list->setSelectedIndex(0);
    confirm();
}

void SelectionList::setList(VZSpinnerList* list)
{
    m_list = list;
    connect(list, &VZSpinnerList::settled, this, &SelectionList::followWheel);
    connect(list, &VZSpinnerList::closeSelectionList, this, [this] {
        if (isImmediate())
            close();
    });
    showRows();
}

void SelectionList::showChoice()
{
    if (m_list)
        m_list->setSelectedIndex(selectedIndex());
}

void SelectionList::takeChoice()
{
    setSelectedIndex(m_list->selectedIndex());
    emit change();
}

void SelectionList::showRows()
{
    if (m_list)
        m_list->setLabels(m_choices.labels());
    emit rowsChanged();
    emit selectedIndexChanged();
}

void SelectionList::followWheel()
{
    // handleSettled() comes first so that a waiting confirmation takes precedence over an
    // immediate choice.
    if (!handleSettled() && isImmediate() && m_list->selectedIndex() != selectedIndex())
        takeChoice();
}

} // namespace vz
