#pragma once

#include <QQuickItem>

namespace vz {

/// What the stage needs of the side drawer that is open.
class AbstractDrawer : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QQuickItem::QQuickItem;

    Q_INVOKABLE virtual void closeDrawer() = 0;
};

} // namespace vz
