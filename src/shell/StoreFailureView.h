#pragma once

#include "platform/storage/StorageFault.h"
#include "ui/navigation/View.h"

namespace vz {

namespace routes {
inline constexpr Route<StorageFault> storeFailure{"StoreFailureScreen"};
} // namespace routes

/// Without its store the application could keep nothing, so it goes no further than saying why.
class StoreFailureView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)
public:
    QString title() const;
    QString hint() const;
};

} // namespace vz
