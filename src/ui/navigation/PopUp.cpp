/*
 * Takes a pop-up through the phases Closed, Opening, Open and Closing, with one animation that
 * moves `progress` between 0 and 1. open() lifts the item from its home parent into the stage's
 * pop-up layer, and close() only starts the way back. When the animation ends, the phase tells
 * whether finishOpening() or finishClosing() completes the move. Callbacks wait in two lists,
 * which are taken out before any of them runs.
 */
#include "ui/navigation/PopUp.h"

#include "ui/navigation/InputShield.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace vz {
namespace {

void callAll(const std::vector<Callback<>>& callbacks)
{
    for (const Callback<>& callback : callbacks)
        callback();
}

bool holdsFocus(const PopUp& popUp)
{
    return popUp.window() && popUp.isAncestorOf(popUp.window()->activeFocusItem());
}

} // namespace

PopUp::PopUp(QQuickItem* parent) : QQuickItem(parent), m_shield(new InputShield(this))
{
    setVisible(false);
    setAcceptedMouseButtons(Qt::AllButtons);
    m_shield->setZ(std::numeric_limits<double>::max());
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        // Setting the ends of a stopped animation can emit a value too. After an opening it still
        // stands at its end, so the new end value 0 would show before the closing has begun.
        if (m_animation.state() != QAbstractAnimation::Running)
            return;
        m_progress = progress.toDouble();
        emit progressChanged();
    });
    connect(&m_animation, &QVariantAnimation::finished, this,
            [this] { m_phase == Phase::Opening ? finishOpening() : finishClosing(); });
}

PopUp::~PopUp()
{
    if (m_phase == Phase::Closed)
        return;
    // Whoever waits is still answered, but not from the middle of a destruction.
    const auto answer = [onceOpen = std::move(m_onceOpen), onceClosed = std::move(m_onceClosed)] {
        callAll(onceOpen);
        callAll(onceClosed);
    };
    // The lambda owns both lists and touches no member, so it can run after the pop-up is gone.
    // closed() is not emitted on this path.
    QMetaObject::invokeMethod(QCoreApplication::instance(), answer, Qt::QueuedConnection);
}

void PopUp::open(QQuickItem* owner)
{
    // Otherwise m_home would be read while the item is still in the pop-up layer, and the earlier
    // round would end without its closed().
    if (m_phase == Phase::Closing)
        finishClosing();
    // Checked only now, since a closed() handler may have opened it again.
    if (isOpen())
        return;

    m_phase = Phase::Opening;
    m_owner = owner;
    m_home = parentItem();
    m_shield->setSize({});
    Stage::of(this).addPopUp(*this);
    setVisible(true);
    animateTo(1, m_openDuration);
    // Otherwise the keyboard would stay in front of it, and go on typing into what it covers.
    if (m_modal && !holdsFocus(*this))
        finishTyping(*window());
    emit aboutToOpen();
    emit isOpenChanged();
}

void PopUp::close(bool commit, const QVariant& data)
{
    // A second close() during the fade is ignored, so the first `commit` and `data` stand.
    if (!isOpen())
        return;
    m_phase = Phase::Closing;
    m_commit = commit;
    m_result = data;
    if (m_modal)
        m_shield->setSize(size()); // A second tap on a fading button must not act again.
    animateTo(0, m_closeDuration);
    if (holdsFocus(*this))
        finishTyping(*window());
    emit isOpenChanged();
}

void PopUp::onceOpen(Callback<> callback)
{
    if (m_phase == Phase::Open)
        callback();
    else
        m_onceOpen.push_back(std::move(callback));
}

void PopUp::onceClosed(Callback<> callback)
{
    if (m_phase == Phase::Closed)
        callback();
    else
        m_onceClosed.push_back(std::move(callback));
}

bool PopUp::handleBackKey()
{
    if (m_backKey == BackKey::Close)
        close();
    return m_backKey != BackKey::PassOn;
}

bool PopUp::contains(const QPointF& point) const
{
    // Without either setting only the panel is hit, and presses beside it fall through.
    return m_modal || m_closesOnPressOutside ? QQuickItem::contains(point) : isOnPanel(point);
}

void PopUp::mousePressEvent(QMouseEvent* event)
{
    if (isOnPanel(event->position()))
        return;
    event->setAccepted(m_modal);
    emit pressedOutside();
    if (m_closesOnPressOutside)
        close();
}

void PopUp::wheelEvent(QWheelEvent* event)
{
    event->setAccepted(m_modal || isOnPanel(event->position()));
}

bool PopUp::isOnPanel(const QPointF& point) const
{
    return m_panel && m_panel->isVisible() && m_panel->contains(mapToItem(m_panel, point));
}

void PopUp::animateTo(double progress, int duration)
{
    m_animation.stop();
    // Starts from where the motion is: a close at progress 0.4 runs from 0.4 to 0, over the full
    // duration.
    m_animation.setStartValue(m_progress);
    m_animation.setEndValue(progress);
    m_animation.setDuration(std::max(duration, 1)); // With none it would finish inside start().
    m_animation.start();
}

void PopUp::finishOpening()
{
    m_phase = Phase::Open;
    const auto waiting = std::exchange(m_onceOpen, {});
    emit opened();
    callAll(waiting);
}

void PopUp::finishClosing()
{
    // Matters when open() cuts a closing short. A stop midway emits no finished(), so this does
    // not run twice.
    m_animation.stop();
    m_phase = Phase::Closed;
    m_progress = 0;
    emit progressChanged();
    setVisible(false);
    setParentItem(m_home);

    // Taken before closed() goes out, so that callbacks added by a handler that reopens the pop-up
    // wait for the new round.
    const auto waitingForOpen = std::exchange(m_onceOpen, {});
    const auto waitingForClose = std::exchange(m_onceClosed, {});
    emit closed(bool(m_commit), std::exchange(m_result, {}));
    callAll(waitingForOpen);
    callAll(waitingForClose);
}

} // namespace vz
