/*
 * Looks up how each kind of filter choice is presented, from one table that is built on first use
 * and shared by all callers.
 */
#include "features/inspection/services/FilterKind.h"

#include "platform/Literals.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

#include <map>

namespace vz {

const FilterKind& FilterKind::of(FilterResultType type)
{
    using enum FilterResultType;
    // An entry with three values uses its glyph for the search as well, while FREQUENCY names a
    // separate one. A type without an entry makes at() throw, so a new type needs a row here.
    static const std::map<FilterResultType, FilterKind> kinds{
        {SUBLOCATION, {u"sublocationFilter"_s, u"prompt.SubLocation"_s, IconText::location}},
        {SECTION, {u"sectionFilter"_s, u"prompt.Section"_s, IconText::pie}},
        {AREA, {u"areaFilter"_s, u"prompt.Area"_s, IconText::world}},
        {FREQUENCY, {u"frequencyFilter"_s, u"prompt.Frequency"_s, IconText::timeTracking, IconText::clock}},
        {FUNCTION, {u"functionFilter"_s, u"prompt.Function"_s, IconText::briefcase}},
        {SERVICE, {{}, u"prompt.Service"_s, {}, IconText::checkmark}},
        {RATING, {u"ratingFilter"_s, u"prompt.Rating"_s, IconText::favorite, {}}}};
    return kinds.at(type);
}

QString FilterKind::title() const
{
    return Texts::get(titleKey);
}

} // namespace vz
