/*
 * Changes and reads the ticks; setSelected() with a valid index emits selectionChanged even if the
 * tick stays the same.
 */
#include "features/locations/detail/TemplateChoice.h"

namespace vz {

void TemplateChoice::setSelected(int index, bool selected)
{
    if (!m_rows.holds(index))
        return;
    Row row = m_rows.at(index);
    row.selected = selected;
    // The changed copy goes back through replace(), so that the model learns of it.
    m_rows.replace(index, std::move(row));
    emit selectionChanged();
}

void TemplateChoice::selectAll()
{
    for (int index = 0; index < m_rows.count(); ++index)
        setSelected(index, true);
}

List<QString> TemplateChoice::selectedIDs() const
{
    const List<QString> ids;
    for (const Row& row : m_rows.rows()) {
        if (row.selected)
            ids.append(row.id);
    }
    return ids;
}

} // namespace vz
