#pragma once

#include "features/inspection/services/FilterKind.h"
#include "model/templates/JobTemplateService.h"

#include <vector>

namespace vz {

class ServiceFilter;

/// A row of the search's results: a match, or the header of a group of matches.
struct SearchResult {
    bool isHeader() const { return index < 0; }
    QString glyph() const { return FilterKind::of(type).searchGlyph; }

    QString name;
    FilterResultType type;
    /// The position among the filter's labels of that type, or among the services shown.
    int index = -1;
};

/// Finds the filter's choices and the services that the list shows by a pattern, whatever its case. At most 20 matches,
/// shared fairly among the groups; none for a blank text or one that is no regular expression.
std::vector<SearchResult> searchServices(const QString& text, const ServiceFilter& filter,
                                         const RefList<JobTemplateService>& services);

} // namespace vz
