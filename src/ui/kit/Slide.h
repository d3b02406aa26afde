#pragma once

#include <QObject>
#include <QVariantAnimation>

namespace vz {

/// The way of something that slides aside, from 0, closed, to `distance`, open: by the finger or by itself.
class Slide : public QObject {
    Q_OBJECT
public:
    Slide();

    double offset() const { return m_offset; }
    double distance() const { return m_distance; }
    /// What stands open stays open.
    void setDistance(double distance);
    /// The time for the whole way; a part of it takes its share.
    int duration() const { return m_duration; }
    void setDuration(int milliseconds) { m_duration = milliseconds; }
    /// Whether closing what already stands closed still takes the whole time, rather than none.
    void setClosesFromClosedInFull(bool isInFull) { m_closesFromClosedInFull = isInFull; }
    /// How long a move from where it stands to the open or the closed end takes, in whole milliseconds.
    int timeTo(bool open) const;

    void open() { animateTo(true); }
    void close() { animateTo(false); }
    void dragBy(double delta);
    /// After a drag: goes to the nearer end, and arrives at once if it is there.
    void settle();
    /// Jumps to the closed end, and does not report arriving.
    void reset();

signals:
    void moved();
    void arrived(bool isOpen);

private:
    void animateTo(bool open);
    void setOffset(double offset);

    QVariantAnimation m_animation;
    double m_offset = 0;
    double m_distance = 0;
    int m_duration = 300;
    bool m_closesFromClosedInFull = false;
    bool m_isHeadingOpen = false;
};

} // namespace vz
