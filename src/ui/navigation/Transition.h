#pragma once

class QQuickItem;

namespace vz {

enum class Transition { None, SlideLeft, SlideRight, CoverUp, UncoverDown, CrossFade };

/// Places two views as they stand at `progress`, from 0 to 1, of a transition.
void placeViews(Transition transition, double progress, QQuickItem& outgoing, QQuickItem& incoming);

} // namespace vz
