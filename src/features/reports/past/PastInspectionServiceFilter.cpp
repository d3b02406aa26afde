/*
 * Holds the filter's choices and turns them into a test for lines. setDetails() fills the lists
 * that the indexes point into, criteria() turns the indexes into a snapshot of values, and
 * keeping() applies such a snapshot to a set of lines. The sections depend on the chosen
 * sublocation and are rebuilt whenever it is set.
 */
#include "features/reports/past/PastInspectionServiceFilter.h"

#include "features/reports/filter/FilterChoices.h"
#include "features/reports/past/PastFacts.h"

#include <unordered_set>

namespace vz {

bool PastInspectionServiceFilter::Criteria::operator()(const Ref<PastInspectionDetail>& line) const
{
    return admits(selectedSublocation, line->sublocationName()) && admits(selectedSection, line->sectionName())
           && admits(selectedArea, line->areaTypeName()) && admits(selectedFrequency, line->frequencyName())
           && admits(selectedFunction, line->specialistTypeName()) && (!isDeficient || line->deficient())
           && (!hasNote || !line->notes().isEmpty())
           && (!hasPicture || !line->picture().isEmpty() || !line->picturePath().isEmpty());
}

std::function<bool(const Ref<PastInspectionDetail>&)>
PastInspectionServiceFilter::keeping(const Criteria& criteria, const RefList<PastInspectionDetail>& details)
{
    std::unordered_set<const PastInspectionDetail*> kept;
    // The latest service line passed so far. If "Floors" fails the criteria but its item "Mat"
    // meets them, both are kept; an item whose service name differs from that line's is kept
    // alone.
    const PastInspectionDetail* service = nullptr;
    for (const auto& line : details.all()) {
        const bool meets = criteria(line);
        if (!isTrackingItem(*line))
            service = line.get();
        else if (meets && service && service->serviceName() == line->serviceName())
            kept.insert(service);
        if (meets)
            kept.insert(line.get());
    }
    // The set holds addresses, so the test recognises only the very objects in `details`, not
    // copies of them, and does not keep them alive.
    return [kept = std::move(kept)](const Ref<PastInspectionDetail>& line) { return kept.contains(line.get()); };
}

void PastInspectionServiceFilter::setDetails(const RefList<PastInspectionDetail>& details)
{
    m_details = details;
    m_sublocations = choicesOf(u"prompt.NoneSublocation"_s, details.all(), &PastInspectionDetail::sublocationName);
    m_areas = choicesOf(u"air.prompt.AnyAllArea"_s, details.all(), &PastInspectionDetail::areaTypeName);
    m_frequencies = choicesOf(u"air.prompt.AnyAllFrequency"_s, details.all(), &PastInspectionDetail::frequencyName);
    m_functions = choicesOf(u"air.prompt.AnyAllFunction"_s, details.all(), &PastInspectionDetail::specialistTypeName);
    emit detailsChanged();
    // Comes after the new lists are in place, because resetting the sublocation reads them to
    // rebuild the sections.
    clearFilter();
}

void PastInspectionServiceFilter::clearFilter()
{
    // These are set without a signal of their own; the choiceChanged() from setSublocationIndex()
    // announces them all.
    m_areaIndex = m_frequencyIndex = m_functionIndex = 0;
    m_isDeficient = m_hasNote = m_hasPicture = false;
    setSublocationIndex(0);
}

void PastInspectionServiceFilter::setSublocationIndex(int index)
{
    m_sublocationIndex = index;
    // The old index would point into another sublocation's list.
    m_sectionIndex = 0;
    const QString sublocation = chosen(m_sublocations, index);
    // Only lines of the chosen sublocation yield their section; the others, and all lines at index
    // 0, yield an empty name.
    m_sections = choicesOf(u"prompt.NoneSection"_s, m_details.all(), [&](const PastInspectionDetail& line) {
        return index > 0 && line.sublocationName() == sublocation ? line.sectionName() : QString();
    });
    emit sectionsChanged();
    emit choiceChanged();
}

PastInspectionServiceFilter::Criteria PastInspectionServiceFilter::criteria() const
{
    // The order must match the fields of Criteria: five of them are strings, so a swap would still
    // compile.
    return {chosen(m_sublocations, m_sublocationIndex),
            chosen(m_sections, m_sectionIndex),
            chosen(m_areas, m_areaIndex),
            chosen(m_frequencies, m_frequencyIndex),
            chosen(m_functions, m_functionIndex),
            m_isDeficient,
            m_hasNote,
            m_hasPicture};
}

} // namespace vz
