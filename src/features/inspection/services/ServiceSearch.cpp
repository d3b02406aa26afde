/*
 * Turns the typed text into a lower-case regular expression and tests it against the filter's
 * labels and the services' names. Matches are gathered in one group per filter type, with the
 * services last, and the groups are then cut down together to the overall limit. The result is one
 * flat list of rows in which a header precedes each group that has matches.
 */
#include "features/inspection/services/ServiceSearch.h"

#include "features/inspection/services/ServiceFilter.h"

#include <QRegularExpression>

#include <algorithm>

namespace vz {
namespace {

using enum FilterResultType;
using Matches = std::vector<SearchResult>;

// Limits each group while it is gathered as well as the total, as no group can contribute more
// than this.
constexpr std::size_t mostMatches = 20;

bool matches(const QRegularExpression& pattern, const QString& name)
{
    return pattern.match(name.toLower()).hasMatch();
}

// Starts at 1 because index 0 stands for no choice, the value that the view sets to drop a
// breadcrumb.
Matches matchingChoices(const QRegularExpression& pattern, const ServiceFilter& filter, FilterResultType type)
{
    Matches found;
    const QStringList labels = filter.labels(type);
    for (int index = 1; index < labels.size() && found.size() < mostMatches; ++index) {
        if (matches(pattern, labels[index]))
            found.push_back({labels[index], type, index});
    }
    return found;
}

// Of services with the same name only the first is listed, with its own position in the list.
Matches matchingServices(const QRegularExpression& pattern, const RefList<JobTemplateService>& services)
{
    Matches found;
    for (int index = 0; index < services.size() && found.size() < mostMatches; ++index) {
        const QString name = services.at(index)->name();
        if (matches(pattern, name) && std::ranges::count(found, name, &SearchResult::name) == 0)
            found.push_back({name, SERVICE, index});
    }
    return found;
}

// The groups take turns until there are enough.
void shareFairly(std::vector<Matches>& groups)
{
    std::size_t taken = 0;
    for (std::size_t round = 0; round < mostMatches; ++round) {
        for (Matches& group : groups) {
            // With groups of 20 and 5, five rounds take 10 and ten more rounds take 10 from the
            // first, which is cut to 15 in round 15. Once cut, a group is too short for later
            // rounds.
            if (round < group.size() && ++taken > mostMatches)
                group.resize(round);
        }
    }
}

} // namespace

std::vector<SearchResult> searchServices(const QString& text, const ServiceFilter& filter,
                                         const RefList<JobTemplateService>& services)
{
    const QRegularExpression pattern(text.trimmed().toLower());
    // An empty pattern would match every name, so blank text finds nothing.
    if (pattern.pattern().isEmpty() || !pattern.isValid())
        return {};

    std::vector<Matches> groups;
    for (const FilterResultType type : {SUBLOCATION, SECTION, AREA, FREQUENCY, FUNCTION})
        groups.push_back(matchingChoices(pattern, filter, type));
    groups.push_back(matchingServices(pattern, services));
    shareFairly(groups);

    std::vector<SearchResult> results;
    for (const Matches& group : groups) {
        if (group.empty())
            continue;
        // The index keeps its default of -1, which marks the row as a header.
        results.push_back({FilterKind::of(group.front().type).title(), group.front().type});
        results.insert(results.end(), group.begin(), group.end());
    }
    return results;
}

} // namespace vz
