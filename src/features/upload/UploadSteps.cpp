/*
 * Paces the progress of an upload for its screen. The first step and the failures are shown on
 * arrival; the rest wait in a queue that showWhatIsDue empties a second apart. show then turns
 * each into the states of the three steps.
 */
#include "features/upload/UploadSteps.h"

#include "platform/Literals.h"
#include "platform/device/Clock.h"

#include <algorithm>

namespace vz {

using enum UploadProgress;

namespace {

constexpr auto stepDuration = 1s;

} // namespace

void UploadSteps::take(UploadProgress progress)
{
    if (progress == uploadingNew) {
        m_nextDue = Clock::current().uptime() + stepDuration;
        show(progress);
    } else if (isEnding(progress) && progress != uploadComplete) {
        // The steps that did succeed come first, so that the error marks the right one.
        for (const UploadProgress earlier : std::exchange(m_waiting, {}))
            show(earlier);
        show(progress);
    } else {
        m_waiting.push_back(progress);
        showWhatIsDue();
    }
}

void UploadSteps::showWhatIsDue()
{
    const auto now = Clock::current().uptime();
    // The due time advances from its last value and not from now, so a late timer does not slow
    // the pace. With three waiting, the first due at 5 s, a call at 6.5 s shows two and sets the
    // timer for 7 s.
    for (; !m_waiting.empty() && m_nextDue <= now; m_nextDue += stepDuration) {
        show(m_waiting.front());
        m_waiting.pop_front();
    }
    if (!m_waiting.empty())
        m_pace.start(m_nextDue - now, [this] { showWhatIsDue(); });
}

void UploadSteps::show(UploadProgress progress)
{
    // The queue's step appears once a queued inspection is on its way.
    if (progress == uploadingFinished)
        m_skipsQueue = false;
    if (progress == uploadingNew)
        advanceTo(Record, State::Running);
    else if (progress == uploadingPictures)
        advanceTo(Pictures, State::Running);
    else if (!isEnding(progress))
        advanceTo(Queue, State::Running);
    else
        advanceTo(m_current, progress == uploadComplete ? State::Done : State::Failed); // Later steps stay unshown.

    if (isEnding(progress))
        m_ending = progress;
    emit changed();
}

void UploadSteps::advanceTo(Step step, State state)
{
    // Moving to Queue marks Record and Pictures done; a skipped Pictures is then set back to
    // Waiting below.
    std::fill_n(m_states.begin(), int(step), State::Done);
    m_states[step] = state;
    m_current = step;
    // A step with nothing to do stays unshown, unless it is the one that failed.
    for (const auto [skipped, skips] : {std::pair{Pictures, m_skipsPictures}, {Queue, m_skipsQueue}}) {
        if (skips && m_states[skipped] != State::Failed)
            m_states[skipped] = State::Waiting;
    }
}

} // namespace vz
