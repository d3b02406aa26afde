/*
 * Turns the storage fault in the view data into a pair of text keys, of which title() and hint()
 * each look up one.
 */
#include "shell/StoreFailureView.h"

#include "ui/theme/Texts.h"

namespace vz {
namespace {

struct Explanation {
    const char16_t* title;
    const char16_t* hint;
};

Explanation explanationOf(StorageFault fault)
{
    switch (fault) {
    case StorageFault::OutOfSpace:
        return {u"air.error.DeviceOutOfSpace", u"air.error.DeviceOutOfSpaceHint"};
    case StorageFault::ReadOnly:
        return {u"air.error.StoreReadOnly", u"air.error.StoreReadOnlyHint"};
    case StorageFault::NotOwnersAlone:
        return {u"air.error.StoreNotPrivate", u"air.error.StoreNotPrivateHint"};
    case StorageFault::InUse:
        return {u"air.error.StoreInUse", u"air.error.StoreInUseHint"};
    // These share the general text. Naming them, instead of using a default label, lets a compiler
    // that checks enum switches point out a fault added later; until it has a case, that too ends
    // up at the text below.
    case StorageFault::NotAFolder:
    case StorageFault::Damaged:
    case StorageFault::OutOfMemory:
    case StorageFault::Unknown:
        break;
    }
    return {u"air.error.StoreCannotBeOpened", u"air.error.StoreCannotBeOpenedHint"};
}

} // namespace

QString StoreFailureView::title() const
{
    return Texts::get(QString::fromUtf16(explanationOf(viewData(routes::storeFailure)).title));
}

QString StoreFailureView::hint() const
{
    return Texts::get(QString::fromUtf16(explanationOf(viewData(routes::storeFailure)).hint));
}

} // namespace vz
