/*
 * Shows sublocations and sections, two unrelated record types, as one flat list, and keeps a
 * second list of the chosen places. toggle() changes only the flags on the records, and
 * takeChoice() later turns those flags into the chosen list, while choose() flags and lists a
 * single place at once. The rows are built in expandOnly() alone, which has at most one
 * sublocation open.
 */
#include "features/workorders/compose/PlacePicker.h"

#include "platform/records/OrEmpty.h"

namespace vz {
namespace {

Ref<SubLocation> asSublocation(const Ref<Type>& row)
{
    return std::dynamic_pointer_cast<SubLocation>(row);
}

/// Hands a row to `use` as what it is: both kinds have the same flags, but no common base for them.
template <typename Use>
auto withPlace(const Ref<Type>& row, Use use)
{
    const auto sublocation = asSublocation(row);
    // The cast is unchecked and relies on the rows holding nothing but sublocations and sections,
    // as expandOnly() builds them.
    return sublocation ? use(*sublocation) : use(static_cast<SubLocationSection&>(*row));
}

bool isSelected(const Ref<Type>& row)
{
    return withPlace(row, [](const auto& place) { return place.selected(); });
}

bool isLocked(const Ref<Type>& row)
{
    return withPlace(row, [](const auto& place) { return !place.enabled(); });
}

bool isExpanded(const Ref<Type>& row)
{
    // A section has no such state, so an empty sublocation answers for it.
    return orEmpty(asSublocation(row)).expanded();
}

} // namespace

PlacePicker::PlacePicker(QQuickItem* parent)
    : QQuickItem(parent), m_rows{{"text", &Type::name},
                                 {"isSection", [](const Ref<Type>& row) { return !asSublocation(row); }},
                                 {"selected", isSelected},
                                 {"locked", isLocked},
                                 {"expanded", isExpanded}},
      m_chosen{{"sublocationName", [](const Place& place) { return place->subLocation()->name(); }},
               {"sectionName", [](const Place& place) { return orEmpty(place->section()).name(); }}}
{}

void PlacePicker::setSublocations(const RefList<SubLocation>& sublocations)
{
    m_sublocations = sublocations;
    // Only the list is emptied. Flags that the records bring along stay as they are, and
    // takeChoice() would read them.
    m_chosen.setRows({});
    expandOnly({});
}

void PlacePicker::choose(const QString& sublocationID, const QString& sectionID)
{
    const Place place = selectPlace(m_sublocations, sublocationID, sectionID);
    // Keeps a place from being listed twice. A sublocation "12" and its section "12/4" have
    // different ids and can both be listed.
    if (place && !chosenIDs().contains(placeIDOf(place)))
        m_chosen.append(place);
}

QStringList PlacePicker::chosenIDs() const
{
    QStringList ids;
    for (const Place& place : m_chosen.rows())
        ids.append(placeIDOf(place));
    return ids;
}

void PlacePicker::toggle(int row)
{
    if (!m_rows.holds(row))
        return;
    if (!isLocked(m_rows.at(row)))
        withPlace(m_rows.at(row), [](auto& place) { place.setSelected(!place.selected()); });
}

void PlacePicker::toggleExpanded(int row)
{
    if (!m_rows.holds(row))
        return;
    const Ref<Type> tapped = m_rows.at(row);
    // Null matches no sublocation, so tapping the open one closes it. A tapped section matches
    // none either and also collapses the list.
    expandOnly(isExpanded(tapped) ? nullptr : tapped);
}

void PlacePicker::takeChoice()
{
    expandOnly({});
    m_chosen.setRows(selectedPlacesOf(m_sublocations));
}

void PlacePicker::expandOnly(const Ref<Type>& expanded)
{
    std::vector<Ref<Type>> rows;
    for (const auto& sublocation : m_sublocations) {
        // Compares the records themselves, not their ids. With three sublocations, the second open
        // with two sections, the rows are first, second, its two sections, third.
        sublocation->setExpanded(sublocation == expanded);
        rows.push_back(sublocation);
        if (sublocation->expanded())
            std::ranges::copy(sublocation->sections(), std::back_inserter(rows));
    }
    m_rows.setRows(std::move(rows));
}

} // namespace vz
