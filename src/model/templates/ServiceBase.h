#pragma once

#include "model/Type.h"
#include "model/templates/InspectionDetail.h"

namespace vz {

/// An item that is rated: a service or a tracking item.
class ServiceBase : public Type {
    VZ_RECORD(ServiceBase, Type)
    /// The pending entry, which the user is editing.
    VZ_LAZY_FIELD(Ref<InspectionDetail>, currentDetail, setCurrentDetail)
    /// The committed entries.
    VZ_LAZY_FIELD(RefList<InspectionDetail>, details, setDetails)
    VZ_FIELD(double, weight, setWeight, 1)
    VZ_FIELD(QString, customRatingTemplateID, setCustomRatingTemplateID, u""_s)
    VZ_FIELD(bool, _fireUpdate, setFireUpdate)

public:
    using Type::Type;

    /// Whether a committed entry is rated; the pending one does not count.
    bool isRated() const;
    /// Tells the item's observers that its entries have changed.
    void serviceUpdated();
};

} // namespace vz
