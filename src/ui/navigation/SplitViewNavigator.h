#pragma once

#include "ui/navigation/ViewNavigator.h"

#include <QQuickItem>

namespace vz {

/// A list pane beside a detail pane, each a stack of its own. In portrait only the detail pane shows.
class SplitViewNavigator : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SplitViewNavigatorBase)
    Q_PROPERTY(vz::ViewNavigator* leftNavigator MEMBER m_left NOTIFY panesChanged REQUIRED)
    Q_PROPERTY(vz::ViewNavigator* rightNavigator MEMBER m_right NOTIFY panesChanged REQUIRED)
public:
    using QQuickItem::QQuickItem;

    ViewNavigator& leftNavigator() const { return *m_left; }
    ViewNavigator& rightNavigator() const { return *m_right; }

signals:
    void panesChanged();

private:
    ViewNavigator* m_left = nullptr;
    ViewNavigator* m_right = nullptr;
};

} // namespace vz
