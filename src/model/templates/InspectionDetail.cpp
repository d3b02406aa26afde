/*
 * Copies rating entries, tells whether they are filled in, and keeps the ids in step with the
 * objects they belong to.
 */
#include "model/templates/InspectionDetail.h"

namespace vz {

VZ_DEFINE_RECORD(InspectionDetail)

InspectionDetail::InspectionDetail(const Ref<InspectionDetail>& source)
{
    if (!source)
        return;
    // Copies every field, the ids included, before the entry's own id is reset.
    for (const Field& field : staticRecordType().fields())
        field.restore(*this, field.read(*source));
    m_id = 0;
}

bool InspectionDetail::isRated() const
{
    // A missing rating and the unrated rating both count as not rated.
    return m_rating && m_rating->id() != CustomRating::UNRATED_RATING_ID;
}

bool InspectionDetail::hasContent() const
{
    // Any rating object counts here, even the unrated one.
    return m_rating || !m_notes.isEmpty() || !m_imageURL.isEmpty();
}

void InspectionDetail::takeRatingID()
{
    // Without a rating the id is empty but not null; the place ids below become null instead.
    setRatingID(m_rating ? m_rating->id() : u""_s);
}

void InspectionDetail::takeSublocationID()
{
    setSublocationID(m_subLocation ? m_subLocation->id() : QString());
}

void InspectionDetail::takeSectionID()
{
    setSectionID(m_section ? m_section->id() : QString());
}

} // namespace vz
