/*
 * Keeps a stack of destinations and makes the views follow it. The operations edit `m_entries` at
 * once and then call present(), which runs showTop() until no request is left. A round covers the
 * old view, gives up the dropped ones, creates the top view if it is missing and the navigator is
 * live, starts the transition and activates the view last. A view that slides out stays in
 * `m_outgoing` until finishTransition() hides it and, if it was given up, deletes it.
 */
#include "ui/navigation/ViewNavigator.h"

#include "ui/navigation/InputShield.h"
#include "ui/navigation/Stage.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace vz {
namespace {
constexpr int transitionMs = 300;
}

ViewNavigator::ViewNavigator(QQuickItem* parent) : QQuickItem(parent), m_shield(new InputShield(this))
{
    // Above both views, whose z lies between -1 and 1 during a transition.
    m_shield->setZ(2);
    m_shield->setVisible(false);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(transitionMs);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        if (m_outgoing && m_shown)
            placeViews(m_transition, progress.toDouble(), *m_outgoing, *m_shown);
    });
    connect(&m_animation, &QVariantAnimation::finished, this, &ViewNavigator::finishTransition);
}

void ViewNavigator::push(Destination destination, Transition transition)
{
    pushAll({std::move(destination)}, transition);
}

void ViewNavigator::pushAll(std::vector<Destination> destinations, Transition transition)
{
    // Entries start without a view: after pushing A, B and C only C is created, and B follows when
    // C is popped.
    for (Destination& destination : destinations)
        m_entries.push_back({std::move(destination), nullptr});
    present(transition);
}

void ViewNavigator::pop(Transition transition)
{
    if (depth() < 2)
        return;
    dropEntriesFrom(depth() - 1);
    present(transition);
}

void ViewNavigator::popToFirstView(Transition transition)
{
    dropEntriesFrom(1);
    present(transition);
}

void ViewNavigator::replaceTop(Destination destination, Transition transition)
{
    // On an empty stack depth() - 1 is -1, and dropEntriesFrom(-1) would go on to pop from the
    // empty vector.
    dropEntriesFrom(std::max(depth() - 1, 0));
    push(std::move(destination), transition);
}

void ViewNavigator::replaceAll(std::vector<Destination> destinations, Transition transition)
{
    dropEntriesFrom(0);
    pushAll(std::move(destinations), transition);
}

View* ViewNavigator::hostView() const
{
    // By ownership, not by the item tree: a pane may be on show in a pop-up.
    QObject* object = parent();
    while (object && !qobject_cast<View*>(object))
        object = object->parent();
    return static_cast<View*>(object);
}

void ViewNavigator::setSelected(bool selected)
{
    m_selected = selected;
    // A deselected tab has no top view, so this deactivates the shown one while it is still
    // visible; a selected tab has its view ready before it appears.
    present();
    setVisible(m_selected);
}

void ViewNavigator::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (QQuickItem* child : childItems())
        child->setSize(size());
}

View* ViewNavigator::topView() const
{
    return m_selected && !m_entries.empty() ? m_entries.back().view.data() : nullptr;
}

bool ViewNavigator::isLive() const
{
    const View* host = hostView();
    return m_selected && (!host || host->isActive());
}

void ViewNavigator::dropEntriesFrom(int index)
{
    // Dropped views are only queued here; their remove() hooks run later, from
    // releaseDroppedViews().
    for (; depth() > index; m_entries.pop_back()) {
        if (m_entries.back().view)
            m_dropped.push_back(m_entries.back().view);
    }
}

void ViewNavigator::giveUpViews()
{
    // Iterates over a copy, since a remove() hook may change the stack.
    for (const Entry& entry : std::vector(m_entries)) {
        if (entry.view)
            entry.view->giveUp();
    }
}

/// Brings the views in line with the stack. What their hooks ask for meanwhile is taken up in the next round.
void ViewNavigator::present(Transition transition)
{
    // A plain refresh must not cancel the animation of a waiting request: SlideLeft followed by
    // None stays SlideLeft.
    if (!m_pending || transition != Transition::None)
        m_pending = transition;
    if (m_presenting)
        return;
    const QScopedValueRollback presenting(m_presenting, true);
    // The request is cleared before the round starts, so one made by a hook during it leads to
    // another round.
    while (m_pending)
        showTop(*std::exchange(m_pending, std::nullopt));
}

void ViewNavigator::showTop(Transition transition)
{
    // The same view is still on top, so only entries beneath it or its active state can have
    // changed.
    if (m_shown && m_shown == topView()) {
        releaseDroppedViews();
        m_shown->setActive(isLive());
        return;
    }

    // A transition still running must end first, or its outgoing view would be replaced in
    // `m_outgoing` without being hidden or deleted.
    finishTransition();
    View* outgoing = m_shown;
    if (outgoing)
        cover(*outgoing);
    releaseDroppedViews();
    if (isLive() && !m_entries.empty() && !topView())
        createTopView();
    m_shown = topView();
    startTransition(transition, outgoing);
    emit activeViewChanged();
    if (m_shown)
        m_shown->setActive(isLive());
}

void ViewNavigator::cover(View& view)
{
    view.setActive(false);
    const auto entry = std::ranges::find_if(m_entries, [&](const Entry& each) { return each.view == &view; });
    // An entry that is gone was queued when it was dropped. Otherwise the entry takes over the
    // view's current destination, so data set with setViewData() survives the re-creation.
    if (entry == m_entries.end() || view.isRetained())
        return;
    *entry = {view.m_destination, nullptr};
    m_dropped.emplace_back(&view);
}

void ViewNavigator::releaseDroppedViews()
{
    for (const QPointer<View>& view : std::exchange(m_dropped, {})) {
        view->giveUp();
        // The shown or outgoing view may still have to slide out; finishTransition() deletes it
        // then.
        if (view != m_shown && view != m_outgoing)
            view->deleteLater();
    }
}

void ViewNavigator::createTopView()
{
    const Destination destination = m_entries.back().destination;
    View* view = Stage::of(this).create<View>(destination.screen, this, [&](View& created) {
        created.m_navigator = this;
        created.m_destination = destination;
        created.setSize(size());
        m_entries.back().view = &created;
    });
    if (!view)
        return;
    view->followCoveringPane();
    view->initialize();
    // If initialize() has pushed another view, this one is no longer on top and stays hidden.
    view->setVisible(view == topView());
}

void ViewNavigator::startTransition(Transition transition, View* outgoing)
{
    m_outgoing = outgoing == m_shown ? nullptr : outgoing;
    if (m_shown)
        m_shown->setVisible(true);
    if (transition == Transition::None || !m_outgoing || !m_shown)
        return finishTransition();

    m_transition = transition;
    m_shield->setVisible(true);
    setClip(true);
    // Places the views at the start before the first frame, so the new one does not flash at its
    // final position.
    placeViews(transition, 0, *m_outgoing, *m_shown);
    m_animation.start();
}

void ViewNavigator::finishTransition()
{
    m_animation.stop();
    m_shield->setVisible(false);
    setClip(false);
    // Undoes what placeViews() set, as a retained view will be shown again.
    for (View* view : {m_outgoing.data(), m_shown.data()}) {
        if (view) {
            view->setPosition({});
            view->setZ(0);
            view->setOpacity(1);
        }
    }
    if (View* outgoing = std::exchange(m_outgoing, nullptr)) {
        outgoing->setVisible(false);
        if (outgoing->m_givenUp)
            outgoing->deleteLater();
    }
}

} // namespace vz
