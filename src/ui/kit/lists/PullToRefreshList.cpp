/*
 * Moves a list between three phases according to the scroll positions reported to it. Pulling past
 * one threshold shows the header, and letting go beyond a second, further one asks for a refresh.
 * While loading is set, neither track() nor release() changes the phase.
 */
#include "ui/kit/lists/PullToRefreshList.h"

#include <algorithm>

namespace vz {
namespace {

constexpr double headerThreshold = -20;
constexpr double releaseToRefreshDistance = -60;

} // namespace

void PullToRefreshList::setLoading(bool loading)
{
    enter(loading ? Phase::Loading : Phase::Default);
}

void PullToRefreshList::scrollTo(double position)
{
    emit scrollRequested(std::max(position, 0.0));
}

bool PullToRefreshList::isArmed() const
{
    return m_scrollPosition < releaseToRefreshDistance;
}

void PullToRefreshList::track(double position)
{
    m_scrollPosition = position;
    emit scrolled();
    if (!isLoading())
        enter(m_isPullEnabled && position < headerThreshold ? Phase::Pulled : Phase::Default);
}

void PullToRefreshList::release()
{
    // Letting go at -70 emits refresh() and leaves the phase to the owner, who sets loading; at
    // -40 the header just goes away.
    if (isPulled() && isArmed())
        emit refresh();
    else if (!isLoading())
        enter(Phase::Default);
}

void PullToRefreshList::enter(Phase phase)
{
    if (std::exchange(m_phase, phase) != phase)
        emit phaseChanged();
}

} // namespace vz
