#pragma once

#include "model/locations/SubLocation.h"
#include "model/templates/CustomRating.h"
#include "platform/records/Record.h"

namespace vz {

/// One rating entry of a service or a tracking item. Setting the rating, sublocation or section sets its id too.
class InspectionDetail : public Record {
    VZ_RECORD(InspectionDetail, Record)
    VZ_FIELD(int, id, setId, -1)
    VZ_FIELD_WITH_EFFECT(Ref<CustomRating>, rating, setRating, takeRatingID)
    VZ_FIELD(QString, ratingID, setRatingID)
    VZ_FIELD(QString, notes, setNotes, u""_s)
    VZ_FIELD(QString, imageURL, setImageURL, u""_s)
    VZ_FIELD_WITH_EFFECT(Ref<SubLocation>, subLocation, setSubLocation, takeSublocationID)
    VZ_FIELD(QString, sublocationID, setSublocationID)
    VZ_FIELD_WITH_EFFECT(Ref<SubLocationSection>, section, setSection, takeSectionID)
    VZ_FIELD(QString, sectionID, setSectionID)
    VZ_FIELD(bool, isAddableDetail, setIsAddableDetail, true)

public:
    /// A blank entry, or a copy of `source` that has the id 0 and shares its rating and places.
    explicit InspectionDetail(const Ref<InspectionDetail>& source = {});

    /// Not applicable counts as rated.
    bool isRated() const;
    /// Whether it has a rating, notes or a picture.
    bool hasContent() const;
};

} // namespace vz
