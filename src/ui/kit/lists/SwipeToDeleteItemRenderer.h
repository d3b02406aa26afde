#pragma once

#include "ui/kit/DragArea.h"
#include "ui/kit/Slide.h"

namespace vz {

/// A row that slides to the right and uncovers a delete button.
class SwipeToDeleteItemRenderer : public vz::DragArea {
    Q_OBJECT
    QML_NAMED_ELEMENT(SwipeToDeleteItemRendererBase)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY swipeChanged)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY swipeChanged)
    Q_PROPERTY(double offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(double openPosition READ openPosition CONSTANT)
    /// While it is false, as when the list scrolls, presses and moves are ignored.
    Q_PROPERTY(bool listAtRest MEMBER m_isListAtRest NOTIFY listAtRestChanged)
    /// False for a row that cannot be deleted.
    Q_PROPERTY(bool swipeEnabled MEMBER m_isSwipeEnabled NOTIFY swipeEnabledChanged)
public:
    explicit SwipeToDeleteItemRenderer(QQuickItem* parent = nullptr);

    bool isOpen() const { return m_isOpen; }
    bool isDragging() const { return m_isDragging; }
    double offset() const { return m_slide.offset(); }
    double openPosition() const { return m_slide.distance(); }

    Q_INVOKABLE void openDrawer();
    Q_INVOKABLE void closeDrawer();
    /// Closes at once and silently, for a row that now shows another item.
    Q_INVOKABLE void recycle();

signals:
    /// A tap on the closed row.
    void itemSelected();
    /// A drag has begun on the closed row.
    void itemInteraction();
    void drawerOpen();
    void drawerClosed();
    void swipeChanged();
    void offsetChanged();
    void listAtRestChanged();
    void swipeEnabledChanged();

private:
    bool startsDrag(double deltaX) const;
    void follow(double deltaX);
    void letGo(Ending ending);
    void setSwipe(bool isOpen, bool isDragging);

    Slide m_slide;
    bool m_isOpen = false;
    bool m_isDragging = false;
    bool m_isPressIgnored = false;
    bool m_isListAtRest = true;
    bool m_isSwipeEnabled = true;
};

} // namespace vz
