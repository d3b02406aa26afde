/*
 * Moves an offset between 0 and a distance, either by drag steps or by an animation. The animation
 * runs over a share from 0 to 1, which is multiplied by the current distance, so the distance may
 * change on the way. Every change goes through setOffset(), which clamps it and emits moved().
 */
#include "ui/kit/Slide.h"

#include <algorithm>
#include <cmath>

namespace vz {

Slide::Slide()
{
    m_animation.setEasingCurve(QEasingCurve::InOutSine);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& share) {
        // Setting the start and end values in animateTo() can emit valueChanged too, while the
        // animation is stopped; those values must not move the offset.
        if (m_animation.state() == QAbstractAnimation::Running)
            setOffset(share.toDouble() * m_distance);
    });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] { emit arrived(m_isHeadingOpen); });
}

void Slide::setDistance(double distance)
{
    // Has to be read before the distance changes. From 60 to 80, an offset of 60 becomes 80, but
    // one of 30 stays 30.
    const bool standsOpen = m_offset > 0 && m_offset == m_distance;
    m_distance = std::max(distance, 0.0);
    setOffset(standsOpen ? m_distance : m_offset);
}

void Slide::dragBy(double delta)
{
    m_animation.stop();
    setOffset(m_offset + delta);
}

void Slide::settle()
{
    if (m_offset == 0 || m_offset == m_distance)
        emit arrived(m_offset > 0);
    else
        animateTo(m_offset > m_distance / 2);
}

void Slide::reset()
{
    m_animation.stop();
    setOffset(0);
}

int Slide::timeTo(bool open) const
{
    if (m_distance <= 0)
        return 0;
    if (!open && m_offset == 0 && m_closesFromClosedInFull)
        return m_duration;
    // From the distances, not from a share of the way: 250 × 12 / 60 is 50, but 250 × (1 - 48 / 60) falls just short.
    return static_cast<int>(m_duration * (open ? m_distance - m_offset : m_offset) / m_distance);
}

void Slide::animateTo(bool open)
{
    const int time = timeTo(open);
    m_isHeadingOpen = open;
    m_animation.stop();
    m_animation.setStartValue(m_distance > 0 ? m_offset / m_distance : 0);
    m_animation.setEndValue(open ? 1.0 : 0.0);
    m_animation.setDuration(std::max(time, 1)); // With none it would finish inside start().
    m_animation.start();
}

void Slide::setOffset(double offset)
{
    m_offset = std::clamp(offset, 0.0, m_distance);
    emit moved();
}

} // namespace vz
