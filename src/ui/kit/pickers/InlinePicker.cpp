/*
 * Runs a picker that unfolds within a form through the phases Closed, Opening, Open and Closing.
 * open() and close() start the animation, whose end enters the resting phase. Subclasses supply
 * the content: showChoice() before opening, takeChoice() on confirming, and handleSettled() when
 * their wheels stop. While the picker is open, an event filter on the window closes it on a tap
 * elsewhere.
 */
#include "ui/kit/pickers/InlinePicker.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

#include <algorithm>

namespace vz {
namespace {

constexpr int animationTime = 200;

QQuickItem* scrollerAround(const QQuickItem& item)
{
    QQuickItem* ancestor = item.parentItem();
    // Compared by name, as Qt has no public header for the class.
    while (ancestor && !ancestor->inherits("QQuickFlickable"))
        ancestor = ancestor->parentItem();
    return ancestor;
}

} // namespace

InlinePicker::InlinePicker(QQuickItem* parent) : QQuickItem(parent)
{
    m_animation.setDuration(animationTime);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        // Setting new ends in animateTo() can send a value while the animation is stopped; that
        // would make the progress jump.
        if (m_animation.state() != QAbstractAnimation::Running)
            return;
        m_progress = progress.toDouble();
        emit progressChanged();
        if (m_phase == Phase::Opening)
            scrollIntoView();
    });
    connect(&m_animation, &QVariantAnimation::finished, this,
            [this] { enter(m_phase == Phase::Opening ? Phase::Open : Phase::Closed); });
}

void InlinePicker::open()
{
    if (m_phase != Phase::Closed)
        return;
    showChoice();
    // A press left over from the last opening must not pair with a new release.
    m_pressOutside.reset();
    if (window())
        window()->installEventFilter(this);
    animateTo(1);
    enter(Phase::Opening);
}

void InlinePicker::close()
{
    if (m_phase == Phase::Closed || m_phase == Phase::Closing)
        return;
    // Closing also calls off a confirmation that still waits for the wheels.
    m_confirmsWhenSettled = false;
    if (window())
        window()->removeEventFilter(this);
    animateTo(0);
    enter(Phase::Closing);
}

void InlinePicker::tapRow()
{
    // Taps during either animation do nothing.
    if (m_phase == Phase::Closed)
        open();
    else if (m_phase == Phase::Open)
        isImmediate() ? confirm() : close();
}

void InlinePicker::confirm()
{
    // While a wheel spins, its value is not final, so the confirmation waits. handleSettled()
    // tries again, and waits on if another wheel still turns.
    m_confirmsWhenSettled = isSpinning();
    if (m_confirmsWhenSettled)
        return;
    // Closes first, so whoever hears of the choice finds the picker closing already.
    close();
    takeChoice();
}

bool InlinePicker::handleSettled()
{
    if (!m_confirmsWhenSettled)
        return false;
    confirm();
    return true;
}

// The tap is only watched, so it still reaches what it was aimed at; a drag may scroll the form around an open picker.
bool InlinePicker::eventFilter(QObject*, QEvent* event)
{
    if (!event->isPointerEvent() || event->type() == QEvent::Wheel)
        return false;
    for (const QEventPoint& point : static_cast<QPointerEvent*>(event)->points()) {
        if (point.state() == QEventPoint::Pressed) {
            // Kept only for a press outside; one inside clears it, so its release cannot close the
            // picker.
            m_pressOutside = contains(mapFromScene(point.position())) ? std::nullopt : std::optional(point.position());
        } else if (point.state() == QEventPoint::Released && m_pressOutside) {
            const double travel = (point.position() - *m_pressOutside).manhattanLength();
            if (travel < QGuiApplication::styleHints()->startDragDistance())
                close();
        }
    }
    return false;
}

void InlinePicker::enter(Phase phase)
{
    m_phase = phase;
    emit phaseChanged();
}

void InlinePicker::animateTo(double progress)
{
    m_animation.stop();
    // Starts from the current progress, so closing halfway through an opening turns back without a
    // jump.
    m_animation.setStartValue(m_progress);
    m_animation.setEndValue(progress);
    m_animation.start();
}

void InlinePicker::scrollIntoView()
{
    QQuickItem* scroller = scrollerAround(*this);
    if (!scroller)
        return;
    const QRectF area = mapRectToItem(scroller, {0, 0, width(), implicitHeight()});
    // In a scroller 600 high, an area from 400 to 700 scrolls by 100. One from 50 to 700 scrolls
    // by just 50, which keeps its top in sight, and a top at -20 scrolls back by 20.
    const double distance = std::min(area.top(), std::max(area.bottom() - scroller->height(), 0.0));
    if (distance != 0)
        scroller->setProperty("contentY", scroller->property("contentY").toDouble() + distance);
}

} // namespace vz
