#pragma once

#include <QQuickItem>

namespace vz {

/// Follows one finger or the mouse in scene coordinates, so it may move under the finger. It also sees the presses on
/// its children, which keep them until claim() is called.
class DragArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Whether it is pressed itself, and not through a child.
    Q_PROPERTY(bool down READ isDown NOTIFY downChanged)
public:
    /// A tap has hardly moved. A gesture is lost when something else, such as a scrolling list, takes it over.
    enum class Ending { Tap, ChildTap, Drag, Lost };

    explicit DragArea(QQuickItem* parent = nullptr);

    bool isDown() const { return m_grip == Grip::Own; }
    QPointF scenePosition() const { return m_position; }
    /// Whether the finger has left the reach of a tap, and more to the side than up or down.
    bool hasMovedSideways() const;
    /// Takes the gesture from the child that has it, and keeps it from the lists around.
    void claim();

signals:
    void pressed();
    void moved(double deltaX);
    void released(vz::DragArea::Ending ending);
    void downChanged();

protected:
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    enum class Grip { None, Child, Own };

    void begin(const QSinglePointEvent& event, Grip grip);
    void follow(const QSinglePointEvent& event);
    void end(Ending ending);
    void setGrip(Grip grip);

    Grip m_grip = Grip::None;
    QPointF m_start;
    QPointF m_position;
    bool m_hasTravelled = false;
};

} // namespace vz
