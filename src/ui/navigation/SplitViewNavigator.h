#pragma once

#include "ui/navigation/PopUp.h"
#include "ui/navigation/ViewNavigator.h"

#include <QQuickItem>

namespace vz {

/// Bubbles from the control that asked for the list pane, once its pop-up has opened.
struct SplitPaneOpened {};

/// A list pane beside a detail pane, each a stack of its own. In portrait only the detail pane shows,
/// and the list pane comes in a pop-up on request.
class SplitViewNavigator : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SplitViewNavigatorBase)
    Q_PROPERTY(vz::ViewNavigator* leftNavigator MEMBER m_left NOTIFY panesChanged REQUIRED)
    Q_PROPERTY(vz::ViewNavigator* rightNavigator MEMBER m_right NOTIFY panesChanged REQUIRED)
    Q_PROPERTY(vz::PopUp* viewNavigatorPopUp MEMBER m_popUp NOTIFY panesChanged REQUIRED)
    /// How much of the detail pane the list pane covers from the left while its pop-up shows.
    Q_PROPERTY(qreal coveredWidth MEMBER m_coveredWidth NOTIFY coveredWidthChanged)
public:
    using QQuickItem::QQuickItem;

    /// The split view that `item` is in, if any.
    static SplitViewNavigator* of(QQuickItem* item);
    /// The split view whose detail pane holds `item`, if any.
    static SplitViewNavigator* holdingDetail(QQuickItem* item);

    qreal coveredWidth() const { return m_coveredWidth; }

    ViewNavigator& leftNavigator() const { return *m_left; }
    ViewNavigator& rightNavigator() const { return *m_right; }

    /// Does nothing in landscape, where the list pane shows anyway.
    Q_INVOKABLE void showFirstViewNavigatorInPopUp(QQuickItem* control = nullptr);
    Q_INVOKABLE void hideViewNavigatorPopUp();

signals:
    void panesChanged();
    void coveredWidthChanged();

private:
    ViewNavigator* m_left = nullptr;
    ViewNavigator* m_right = nullptr;
    PopUp* m_popUp = nullptr;
    qreal m_coveredWidth = 0;
};

} // namespace vz
