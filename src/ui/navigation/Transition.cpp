/*
 * Sets only the coordinates a transition changes, so ViewNavigator::finishTransition() must reset
 * position, z and opacity afterwards.
 */
#include "ui/navigation/Transition.h"

#include <QQuickItem>

#include <cmath>

namespace vz {

void placeViews(Transition transition, double progress, QQuickItem& outgoing, QQuickItem& incoming)
{
    // Rounding once gives both views the same offset, so no gap opens between them: at width 401
    // and progress 0.5, `across` is 201, the outgoing view ends at 200 and the incoming one starts
    // there.
    const double across = std::round(incoming.width() * progress);
    const double along = std::round(incoming.height() * progress);
    outgoing.setZ(transition == Transition::UncoverDown ? 1 : -1);
    switch (transition) {
    case Transition::SlideLeft:
        outgoing.setX(-across);
        incoming.setX(incoming.width() - across);
        break;
    case Transition::SlideRight:
        outgoing.setX(across);
        incoming.setX(across - incoming.width());
        break;
    case Transition::CoverUp:
        incoming.setY(incoming.height() - along);
        break;
    case Transition::UncoverDown:
        outgoing.setY(along);
        break;
    case Transition::CrossFade:
        incoming.setOpacity(progress);
        break;
    case Transition::None:
        break;
    }
}

} // namespace vz
