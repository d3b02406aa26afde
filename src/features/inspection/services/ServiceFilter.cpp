/*
 * Turns the chosen positions into a test on the inspection's service list. Choices are only stored
 * at first; updateFilter() moves the current place, installs the test and finds out whether the
 * required-only rule alone empties the list. Breadcrumbs are rebuilt separately by
 * updateBreadcrumbs(). The sections on offer depend on the sublocation, so the two are kept in
 * step by setIndex().
 */
#include "features/inspection/services/ServiceFilter.h"

#include "features/inspection/PlaceChoices.h"
#include "model/Constants.h"
#include "model/locations/SublocationSectionHash.h"

namespace vz {
namespace {

using enum FilterResultType;

// Position 0 means no choice, 1 keeps rated services, and 2 keeps unrated ones.
constexpr int ratedIndex = 1;

QString idOf(const Ref<Type>& place)
{
    return place ? place->id() : QString();
}

} // namespace

ServiceFilter::ServiceFilter(Ref<Inspection> inspection)
    : m_inspection(std::move(inspection)), m_isSSASelected(!m_inspection->ssaTemplates().isEmpty()),
      m_choices{{"name", [](FilterResultType type) { return FilterKind::of(type).name; }},
                {"title", [](FilterResultType type) { return FilterKind::of(type).title(); }},
                {"icon", [](FilterResultType type) { return FilterKind::of(type).glyph; }},
                {"labels", [this](FilterResultType type) { return labels(type); }},
                {"selectedIndex", [this](FilterResultType type) { return index(type); }}}
{
    // The breadcrumbs follow this order too. SERVICE is left out, as it has no labels to choose
    // from.
    m_choices.setRows({SUBLOCATION, SECTION, AREA, FREQUENCY, FUNCTION, RATING});
}

QStringList ServiceFilter::labels(FilterResultType type) const
{
    switch (type) {
    case SUBLOCATION:
        return placeNames(m_inspection->sublocations(), u"prompt.NoneSublocation"_s);
    case SECTION:
        return placeNames(m_sections, u"prompt.NoneSection"_s);
    case AREA:
        return valueNames(m_inspection->areas(), u"air.prompt.AnyAllArea"_s);
    case FREQUENCY:
        return valueNames(m_inspection->frequencies(), u"air.prompt.AnyAllFrequency"_s);
    case FUNCTION:
        return valueNames(m_inspection->specialistTypes(), u"air.prompt.AnyAllFunction"_s);
    case RATING:
        return Constants::ratedUnratedArray();
    case SERVICE:
        break;
    }
    return {};
}

void ServiceFilter::setIndex(FilterResultType type, int index)
{
    m_indexes[type] = index;
    if (type == SUBLOCATION) {
        m_sections = sectionsAt(*m_inspection, index);
        // The old position would point into another sublocation's sections. Whoever sets both must
        // therefore set the sublocation first, or the section is lost.
        m_indexes[SECTION] = 0;
    }
    filterChanged = true;
    // All rows are refreshed, since a new sublocation also changes the labels and position of the
    // section row.
    m_choices.refresh();
}

void ServiceFilter::choose(int row, int index)
{
    if (!m_choices.holds(row))
        return;
    // Picking the same sublocation again must not reach setIndex(), which would drop the chosen
    // section.
    if (const FilterResultType type = m_choices.at(row); index != this->index(type))
        setIndex(type, index);
}

void ServiceFilter::choosePlace(const SublocationSectionHash& place, bool withSection)
{
    const int sublocationIndex = indexOfPlace(m_inspection->sublocations(), place.sublocationID());
    // Position 0 means that the inspection doesn't offer this sublocation, and the choices stay as
    // they were.
    if (sublocationIndex == 0)
        return;
    const int sectionIndex =
        withSection ? indexOfPlace(sectionsAt(*m_inspection, sublocationIndex), place.sectionID()) : 0;
    if (withSection && sectionIndex == 0)
        m_sections = nullptr;
    else
        setIndex(SUBLOCATION, sublocationIndex);
    setIndex(SECTION, sectionIndex);
}

void ServiceFilter::clearFilter()
{
    m_indexes.clear();
    // After the positions are cleared, this call also replaces the old sections, marks the filter
    // as changed and refreshes the rows.
    setIndex(SUBLOCATION, 0);
    setSSASelected(false);
}

void ServiceFilter::setSSASelected(bool selected)
{
    // Setting the value it already has neither marks the filter as changed nor sends the signal.
    if (std::exchange(m_isSSASelected, selected) == selected)
        return;
    filterChanged = true;
    emit ssaSelectedChanged();
}

void ServiceFilter::updateFilter()
{
    // The current place must be set before the test is built, because requiredServiceIDs() reads
    // it from the inspection and not from the positions.
    m_inspection->setCurrentSublocation(placeAt<SubLocation>(m_inspection->sublocations(), index(SUBLOCATION)));
    m_inspection->setCurrentSection(placeAt<SubLocationSection>(m_sections, index(SECTION)));
    m_inspection->serviceList().setFilter(serviceTest(isRequiredOnly()));
    // This needs the new filter in place, as isEmpty() is about the services still shown. If no
    // required service passes but another one meets the remaining choices, the result is true. If
    // those choices alone exclude everything, it is false.
    m_requiredOnlyHidesAll = isRequiredOnly() && m_inspection->serviceList().isEmpty() && anyShownWithoutRequired();
    filterChanged = true;
    emit applied();
}

void ServiceFilter::updateBreadcrumbs()
{
    std::vector<Breadcrumb> crumbs;
    for (const FilterResultType type : m_choices.rows()) {
        if (const auto label = chosenLabel(type))
            crumbs.push_back({type, *label});
    }
    m_breadcrumbs.setRows(std::move(crumbs));
}

// It holds copies of the choices, because the list keeps it for longer than this filter lives.
bool ServiceFilter::anyShownWithoutRequired() const
{
    const auto test = serviceTest(false);
    // all() also reaches the services that the filter just installed hides.
    for (const auto& service : m_inspection->serviceList().all()) {
        if (test(service))
            return true;
    }
    return false;
}

bool ServiceFilter::isRequiredOnly() const
{
    // Required services are defined per place, so without a chosen place the setting has no
    // effect.
    return m_isSSASelected && (index(SUBLOCATION) > 0 || index(SECTION) > 0);
}

std::function<bool(const Ref<JobTemplateService>&)> ServiceFilter::serviceTest(bool onlyRequired) const
{
    // Labels and required ids are worked out once, here, and not for each service. Later choices
    // don't affect a test that already exists, so updateFilter() must build a new one.
    return [area = chosenLabel(AREA), frequency = chosenLabel(FREQUENCY), function = chosenLabel(FUNCTION),
            rating = index(RATING), onlyRequired,
            required = onlyRequired ? requiredServiceIDs() : QSet<QString>()](const Ref<JobTemplateService>& service) {
        // A part without a choice lets every service pass, and the others must all hold. With area
        // "North" and rating 2, a service passes if its area is "North" and it is unrated.
        return (!area || service->areaType() == *area) && (!frequency || service->frequency() == *frequency)
               && (!function || service->specialistType() == *function)
               && (rating == 0 || service->isRated() == (rating == ratedIndex))
               && (!onlyRequired || required.contains(service->jobTemplateServiceID()));
    };
}

std::optional<QString> ServiceFilter::chosenLabel(FilterResultType type) const
{
    // The label at 0 only says that nothing is chosen, so it never becomes a value to compare
    // with. A position beyond the labels gives an empty text instead of failing.
    return index(type) > 0 ? std::optional(labels(type).value(index(type))) : std::nullopt;
}

QSet<QString> ServiceFilter::requiredServiceIDs() const
{
    const QString sublocationID = idOf(m_inspection->currentSublocation());
    const QString sectionID = idOf(m_inspection->currentSection());
    QSet<QString> ids;
    for (const auto& ssaTemplate : m_inspection->ssaTemplates()) {
        for (const auto& required : ssaTemplate->details()) {
            // Both ids must match, so a requirement for one section doesn't count while only its
            // sublocation is chosen.
            if (required->subLocationID() == sublocationID && required->sectionID() == sectionID)
                ids.insert(required->jobTemplateServiceID());
        }
    }
    return ids;
}

} // namespace vz
