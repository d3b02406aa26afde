#pragma once

#include "ui/kit/DragArea.h"
#include "ui/kit/Slide.h"
#include "ui/navigation/AbstractDrawer.h"
#include "ui/navigation/View.h"

#include <QPointer>

#include <vector>

namespace vz {

/// The side panel of phones. It is declared in a view and hidden; opening slides the whole screen aside, made inert,
/// and uncovers the panel. It closes when its view leaves the front.
class Drawer : public vz::AbstractDrawer {
    Q_OBJECT
    QML_NAMED_ELEMENT(DrawerBase)
    Q_PROPERTY(double panelWidth MEMBER m_panelWidth NOTIFY extentChanged)
    /// How far the screen moves, if less than the panel's width: in points, or else in percent. 0 is unset.
    Q_PROPERTY(double openDistance MEMBER m_openDistance NOTIFY extentChanged)
    Q_PROPERTY(double percentOpenDistance MEMBER m_percentOpenDistance NOTIFY extentChanged)
    Q_PROPERTY(bool openFromRight MEMBER m_opensFromRight NOTIFY settingsChanged)
    Q_PROPERTY(bool clickToCloseDrawer MEMBER m_closesOnTap NOTIFY settingsChanged)
    Q_PROPERTY(bool enableSlideInside MEMBER m_slidesInside NOTIFY settingsChanged)
    Q_PROPERTY(int animationDuration READ animationDuration WRITE setAnimationDuration NOTIFY settingsChanged)
    /// The strip of the view that pulls the drawer open, and the sheet over the screen that has moved aside.
    Q_PROPERTY(vz::DragArea* edge MEMBER m_edge NOTIFY settingsChanged REQUIRED)
    Q_PROPERTY(vz::DragArea* cover MEMBER m_cover NOTIFY settingsChanged REQUIRED)
    Q_PROPERTY(vz::View* view READ view NOTIFY viewChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    /// How much of the panel is uncovered.
    Q_PROPERTY(double offset READ offset NOTIFY offsetChanged)
public:
    explicit Drawer(QQuickItem* parent = nullptr);
    ~Drawer() override;

    Q_INVOKABLE void openDrawer();
    void closeDrawer() override;
    /// Puts the screen back at once. It ends the waits of onceClosed(), but emits no drawerClosed().
    Q_INVOKABLE void destroyDrawer();
    void onceClosed(Callback<> callback) override;

    /// True from the start of an opening to the end of the closing.
    bool isOpen() const { return !m_screen.isNull(); }
    double offset() const { return m_slide.offset(); }
    QQuickItem* owner() const override { return isOpen() ? m_home.data() : parentItem(); }
    View* view() const { return m_view; }
    int animationDuration() const { return m_slide.duration(); }
    void setAnimationDuration(int milliseconds);

signals:
    void aboutToOpen();
    /// Once for each opening, when the screen has come to rest.
    void drawerOpen();
    void drawerClosed();
    void isOpenChanged();
    void offsetChanged();
    void extentChanged();
    void settingsChanged();
    void viewChanged();

protected:
    void componentComplete() override;

private:
    double openPosition() const;
    double direction() const { return m_opensFromRight ? -1 : 1; }
    void moveScreen();
    void show();
    void putAway();
    void finishOpening();
    void finishClosing();

    void listenTo(DragArea& area);
    bool startsDrag(const DragArea& area, double opening) const;
    void follow(DragArea& area, double deltaX);
    void letGo(const DragArea& area, DragArea::Ending ending);

    Slide m_slide;
    QPointer<QQuickItem> m_screen; ///< What has moved aside; null while closed.
    QPointer<QQuickItem> m_home;
    QPointer<View> m_view;
    DragArea* m_edge = nullptr;
    DragArea* m_cover = nullptr;
    std::vector<Callback<>> m_onceClosed;
    double m_panelWidth = 0;
    double m_openDistance = 0;
    double m_percentOpenDistance = 0;
    bool m_opensFromRight = false;
    bool m_closesOnTap = true;
    bool m_slidesInside = true;
    bool m_isDragging = false;
    bool m_hasReportedOpen = false;
};

} // namespace vz
