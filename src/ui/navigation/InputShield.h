#pragma once

#include <QQuickItem>

namespace vz {

/// Swallows every press and wheel turn, which makes what lies beneath it inert without changing its look.
class InputShield : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit InputShield(QQuickItem* parent = nullptr) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::AllButtons); }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

} // namespace vz
