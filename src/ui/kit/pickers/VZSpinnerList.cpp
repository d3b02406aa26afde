/*
 * Turns presses, drags, scroll steps and arrow keys into one movement of the wheel. Gestures
 * change the position directly while the finger is down; their end, like a step or a pick, goes
 * through turnTo(), which animates to a whole row. When the animation finishes, settle() stores
 * the row and only then tells the listeners, so they can read the new selectedIndex(). Setting the
 * index from the program skips all of this and stops whatever is under way.
 */
#include "ui/kit/pickers/VZSpinnerList.h"

#include "platform/device/Clock.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace vz {
namespace {

using namespace std::chrono_literals;

/// A throw goes on as far as the speed of the drag's last moments would carry it in the coasting time.
constexpr auto lastMoments = 100ms;
constexpr auto coastingTime = 250ms;
/// How many rows a drag can pull the wheel past either end.
constexpr double overshoot = 0.4;

int turningTime(double rows)
{
    // In milliseconds: 3 rows take 270, and from 14 rows on the limit of 700 applies.
    return int(std::min(150 + 40 * std::abs(rows), 700.0));
}

} // namespace

VZSpinnerList::VZSpinnerList(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& position) {
        // Giving a stopped animation new start and end values can emit valueChanged() too, which
        // must not move the wheel.
        if (m_animation.state() == QAbstractAnimation::Running)
            moveTo(position.toDouble());
    });
    connect(&m_animation, &QVariantAnimation::finished, this, &VZSpinnerList::settle);
}

void VZSpinnerList::setLabels(const QStringList& labels)
{
    if (labels == m_labels)
        return;
    m_labels = labels;
    emit labelsChanged();
    // A turning wheel is left alone; settle() will fit its row to the new labels.
    if (!isSpinning())
        setSelectedIndex(m_selectedIndex);
}

void VZSpinnerList::setWraps(bool wraps)
{
    m_wraps = wraps;
    emit labelsChanged();
}

void VZSpinnerList::setSelectedIndex(int index)
{
    m_pressed = false;
    // Stopping an animation before its end does not emit finished(), so settle() does not run.
    m_animation.stop();
    index = std::clamp(index, 0, lastRow());
    moveTo(index);
    if (std::exchange(m_selectedIndex, index) != index)
        emit selectedIndexChanged();
}

void VZSpinnerList::mousePressEvent(QMouseEvent* event)
{
    // A press that catches a turning wheel only stops it.
    m_tapped = !isSpinning();
    m_animation.stop();
    m_pressed = true;
    m_pressY = event->position().y();
    m_positionAtPress = m_position;
    m_samples.clear();
    takeSample();
    // A scroller around the wheel must not take the drag over.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
}

void VZSpinnerList::mouseMoveEvent(QMouseEvent* event)
{
    const double distance = m_pressY - event->position().y();
    // Small movements still count as a tap. After a press that caught a turning wheel, the drag
    // follows at once.
    if (!m_pressed || (m_tapped && std::abs(distance) < QGuiApplication::styleHints()->startDragDistance()))
        return;
    m_tapped = false;
    const double position = m_positionAtPress + distance / rowHeight();
    // With five rows that do not wrap, the position stays between -0.4 and 4.4. A wrapping wheel
    // may run to any number, even a negative one, until settle() brings it back.
    moveTo(m_wraps ? position : std::clamp(position, -overshoot, lastRow() + overshoot));
    takeSample();
}

void VZSpinnerList::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    // The position belongs to the middle of the item. With a height of 190 and position 3, a
    // release at y = 140 is 45 pixels lower, or 1.18 rows, and gives row 4.
    const int rowUnderFinger = qRound(m_position + (event->position().y() - height() / 2) / rowHeight());
    if (m_tapped && (m_wraps || (rowUnderFinger >= 0 && rowUnderFinger <= lastRow())))
        pick(rowUnderFinger);
    else
        turnTo(qRound(m_position + throwDistance()), false);
}

void VZSpinnerList::mouseUngrabEvent()
{
    // The grab was lost without a release, so the wheel goes to the nearest row, neither thrown
    // nor tapped.
    if (m_pressed)
        turnTo(qRound(m_position), false);
}

void VZSpinnerList::wheelEvent(QWheelEvent* event)
{
    m_wheelAngle += event->angleDelta().y();
    if (const int steps = m_wheelAngle / QWheelEvent::DefaultDeltasPerStep) {
        // Keeps the remainder for devices that send small angles: three events of 50 make one step
        // of 120 and leave 30.
        m_wheelAngle %= QWheelEvent::DefaultDeltasPerStep;
        step(-steps);
    }
}

void VZSpinnerList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        step(event->key() == Qt::Key_Up ? -1 : 1);
    else
        event->ignore();
}

void VZSpinnerList::moveTo(double position)
{
    m_position = position;
    emit positionChanged();
}

void VZSpinnerList::takeSample()
{
    const auto now = Clock::current().uptime();
    m_samples.push_back({now, m_position});
    // The sample just added has an age of zero, so the queue never runs empty here.
    while (now - m_samples.front().time > lastMoments)
        m_samples.pop_front();
}

double VZSpinnerList::throwDistance()
{
    // Drops the older samples if the finger has rested before the release, which leaves no elapsed
    // time and no throw. Otherwise, 2 rows in 100 ms carry the wheel 5 rows further.
    takeSample();
    const auto elapsed = m_samples.back().time - m_samples.front().time;
    return elapsed > 0ms ? (m_position - m_samples.front().position) * coastingTime / elapsed : 0;
}

void VZSpinnerList::step(int rows)
{
    const bool underWay = m_animation.state() == QAbstractAnimation::Running;
    // Counts from the target of a turn under way, so that quick key presses add up.
    turnTo(qRound(underWay ? m_animation.endValue().toDouble() : m_position) + rows, false);
}

void VZSpinnerList::turnTo(int row, bool tapped)
{
    const double target = m_wraps ? row : std::clamp(row, 0, lastRow());
    m_pressed = false;
    m_tapped = tapped;
    m_animation.stop();
    m_animation.setStartValue(m_position);
    m_animation.setEndValue(target);
    m_animation.setDuration(turningTime(target - m_position));
    m_animation.start();
}

void VZSpinnerList::settle()
{
    const int row = qRound(m_position);
    const int count = lastRow() + 1;
    // The remainder of a negative row is negative, hence the added count: of five rows, -2 becomes
    // 3 and 7 becomes 2. The count is at least 1, even without labels.
    setSelectedIndex(m_wraps ? (row % count + count) % count : row);
    emit settled();
    if (m_tapped)
        emit closeSelectionList();
}

} // namespace vz
