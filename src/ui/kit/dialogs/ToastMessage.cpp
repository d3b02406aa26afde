#include "ui/kit/dialogs/ToastMessage.h"

#include "ui/navigation/Events.h"
#include "ui/navigation/SplitViewNavigator.h"
#include "ui/navigation/View.h"

#include <QQuickWindow>

namespace vz {
namespace {

constexpr std::chrono::milliseconds stay(3000);

/// Where a split view shows the item's pane beside another, that pane; otherwise the window's content.
QQuickItem* paneOf(QQuickItem* item)
{
    SplitViewNavigator* split = SplitViewNavigator::of(item);
    for (QQuickItem* inner = item; split && inner; inner = containerOf(inner)) {
        if (inner == &split->leftNavigator() || inner == &split->rightNavigator())
            return inner;
    }
    return item->window() ? item->window()->contentItem() : nullptr;
}

/// The screens that show in the item, outer and inner ones alike.
void collectShown(QQuickItem& item, QList<View*>& views)
{
    for (QQuickItem* child : item.childItems()) {
        if (!child->isVisible())
            continue;
        if (auto* view = qobject_cast<View*>(child); view && view->isActive() && view->height() > 0)
            views.append(view);
        collectShown(*child, views);
    }
}

QList<View*> shownIn(QQuickItem& pane)
{
    QList<View*> views;
    collectShown(pane, views);
    return views;
}

/// How far down the view leaves room: to its bottom bar where that shows, else to its own bottom.
qreal freeBottomOf(const View& view)
{
    const qreal bottom = view.mapToScene({0, view.height()}).y();
    const QQuickItem* bar = view.bottomBar();
    return bar && bar->isVisible() ? std::min(bottom, bar->mapToScene({0, 0}).y()) : bottom;
}

} // namespace

ToastMessage::ToastMessage(QQuickItem* parent) : PopUp(parent)
{
    connect(this, &PopUp::isOpenChanged, this, [this] {
        if (isOpen())
            return m_stay.start(stay, [this] { close(); });
        m_stay.stop();
        m_following.reset();
    });
}

ToastMessage::~ToastMessage() = default;

void ToastMessage::show(const QString& message, QQuickItem* over)
{
    open(); // First, since ending a fade-out may show another message.
    m_message = message;
    emit messageChanged();
    follow(over ? over : owner());
}

void ToastMessage::follow(QQuickItem* over)
{
    m_following = std::make_unique<QObject>();
    placeOver(over);
    QQuickItem* pane = paneOf(over);
    if (!pane)
        return;
    const auto replace = [this, over = QPointer(over)] {
        if (over)
            placeOver(over);
    };
    const auto watch = [&](QQuickItem* item) {
        for (const auto change : {&QQuickItem::yChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
            connect(item, change, m_following.get(), replace);
    };
    watch(pane);
    for (View* view : shownIn(*pane)) {
        watch(view);
        if (QQuickItem* bar = view->bottomBar())
            watch(bar);
    }
}

void ToastMessage::placeOver(QQuickItem* over)
{
    QQuickItem* pane = paneOf(over);
    QRectF area = pane ? pane->mapRectToScene(pane->boundingRect()) : QRectF();
    if (pane) {
        for (const View* view : shownIn(*pane))
            area.setBottom(std::max(area.top(), std::min(area.bottom(), freeBottomOf(*view))));
    }
    if (area == m_area)
        return;
    m_area = area;
    emit areaChanged();
}

} // namespace vz
