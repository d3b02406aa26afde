#pragma once

#include "platform/Callback.h"

#include <QQuickItem>

namespace vz {

/// What the stage and the application need of the side drawer that is open.
class AbstractDrawer : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QQuickItem::QQuickItem;

    Q_INVOKABLE virtual void closeDrawer() = 0;
    /// Calls back once it has closed or is destroyed: now if it is closed.
    virtual void onceClosed(Callback<> callback) = 0;
    /// The item it is declared in, which its events bubble to.
    virtual QQuickItem* owner() const = 0;
};

} // namespace vz
