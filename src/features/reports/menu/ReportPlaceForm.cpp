/*
 * Keeps the menu's two dependent lists, sublocations and the sections of the chosen one, along
 * with the chosen row of each. Both lists start with a null entry, so row 0 means "None"
 * throughout and place() can hand the entries on as they are. load() fills the first list;
 * sections are read from the store once a sublocation is looked at. Changes of choice go through
 * choose(), which keeps the rows and the section list in step.
 */
#include "features/reports/menu/ReportPlaceForm.h"

#include "model/locations/SubLocation.h"
#include "store/InspectionDAO.h"
#include "ui/theme/Texts.h"

namespace vz {

namespace {

template <typename R>
QList<Ref<Type>> afterNone(const RefList<R>& places)
{
    // The braces make a list of one null entry, not an empty list, which puts the first real place
    // at row 1.
    QList<Ref<Type>> rows{nullptr};
    std::ranges::copy(places.toQList(), std::back_inserter(rows));
    return rows;
}

QStringList namesOf(const QList<Ref<Type>>& places, const QString& noneKey)
{
    QStringList names;
    for (const auto& place : places)
        names.append(place ? place->name() : Texts::get(noneKey));
    return names;
}

/// 0, the row of "None", when no place has the id.
int rowOf(const QList<Ref<Type>>& places, const QString& id)
{
    // The null entry is skipped before its id is read. As real places start at row 1, callers can
    // test the result as found or not found.
    const auto found = std::ranges::find_if(places, [&](const auto& place) { return place && place->id() == id; });
    return found == places.end() ? 0 : int(found - places.begin());
}

} // namespace

void ReportPlaceForm::load(const QString& locationID)
{
    m_locationID = locationID;
    m_sublocations = afterNone(InspectionDAO().loadSublocationsForFilter(locationID));
    emit sublocationsChanged();
}

void ReportPlaceForm::setSublocationIndex(int index)
{
    // The old section belongs to another list, so the section goes back to row 0. For row 0 or a
    // row out of range, "None" is the only section left.
    choose(index, sectionsOf(index), 0);
}

void ReportPlaceForm::selectSublocation(const QString& sublocationID)
{
    if (const int row = rowOf(m_sublocations, sublocationID))
        setSublocationIndex(row);
}

void ReportPlaceForm::selectSection(const QString& sublocationID, const QString& sectionID)
{
    const int row = rowOf(m_sublocations, sublocationID);
    if (row == 0)
        return;
    // Looked up before anything changes, so the sublocation moves only once the section is known
    // to exist in it.
    const Places sections = sectionsOf(row);
    if (const int sectionRow = rowOf(sections, sectionID))
        choose(row, sections, sectionRow);
    else
        choose(m_sublocationIndex, {nullptr}, 0);
}

ReportPlace ReportPlaceForm::place() const
{
    // A row outside its list gives null, the same as "None".
    return {m_sublocations.value(m_sublocationIndex), m_sections.value(m_sectionIndex)};
}

QStringList ReportPlaceForm::sublocationNames() const
{
    return namesOf(m_sublocations, u"prompt.NoneSublocation"_s);
}

QStringList ReportPlaceForm::sectionNames() const
{
    return namesOf(m_sections, u"prompt.NoneSection"_s);
}

ReportPlaceForm::Places ReportPlaceForm::sectionsOf(int sublocationIndex) const
{
    const auto sublocation = m_sublocations.value(sublocationIndex);
    return sublocation ? afterNone(InspectionDAO().loadSectionsForFilter(m_locationID, sublocation->id()))
                       : Places{nullptr};
}

// Sets all three fields before the first signal, so that a listener never reads a section row
// against the wrong list.
void ReportPlaceForm::choose(int sublocationIndex, Places sections, int sectionIndex)
{
    m_sublocationIndex = sublocationIndex;
    m_sections = std::move(sections);
    m_sectionIndex = sectionIndex;
    emit sectionsChanged(); // First, since new rows send a picker back to its first one.
    emit choiceChanged();
}

} // namespace vz
