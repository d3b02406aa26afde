#include "features/locations/list/LocationList.h"

#include "features/locations/list/LetterIndex.h"

namespace vz {

void LocationList::setRows(LocationRows rows)
{
    m_all = std::move(rows);
    showRows();
}

void LocationList::setSearchText(const QString& text)
{
    if (std::exchange(m_searchText, text) == text)
        return;
    showRows();
    emit searchTextChanged();
}

void LocationList::select(const QString& serviceLocationID)
{
    m_selectedID = serviceLocationID;
    const LocationRows& rows = m_shown.rows();
    const auto row = m_selectedID.isEmpty() ? rows.end() : std::ranges::find(rows, m_selectedID, &LocationRow::id);
    m_selectedIndex = row == rows.end() ? -1 : int(row - rows.begin());
    emit selectedIndexChanged();
}

QStringList LocationList::barLabels()
{
    return indexBarLabels();
}

QString LocationList::barLetters()
{
    return indexBarLabels().sliced(1).join(u'\n');
}

void LocationList::jumpToLabel(int labelIndex)
{
    const auto [letter, index] = letterIndexOf(m_shown.rows(), indexBarLabels().value(labelIndex));
    emit jumpRequested(index, letter);
}

void LocationList::showRows()
{
    m_shown.setRows(searchLocations(m_all, m_searchText));
    select(m_selectedID);
}

} // namespace vz
