/*
 * Rebuilds past inspections for display from the ids and raw fields of an upload. The constructor
 * indexes services and place names once, and the other methods look them up there, so an Archive
 * does not notice templates that are added to the World later. People, sites, rating scales and
 * question templates are read from the World on each call. Ids that can no longer be resolved
 * leave their part of the result unset and do not fail the request.
 */
#include "devserver/world/Archive.h"

#include "devserver/Paths.h"
#include "devserver/world/Paintings.h"
#include "model/Constants.h"
#include "platform/records/DeepCopy.h"

namespace vz::dev {

namespace {

// Pictures and signatures share one range of file ids, so one address serves both. A file that was
// announced but has not arrived gets an empty path, and no link leads nowhere.
QString pathOf(const UploadedInspection& inspection, int fileID)
{
    if (!inspection.pictures.contains(fileID) && !inspection.signatures.contains(fileID))
        return {};
    return u"%1?inspectionID=%2&fileID=%3"_s.arg(paths::pastPicture, inspection.id).arg(fileID);
}

void describeService(PastInspectionDetail& line, const JobTemplateService& service, const QString& trackingItemID)
{
    line.setServiceName(service.name());
    line.setDescription(service.description());
    line.setFrequencyName(service.frequency());
    line.setAreaTypeName(service.areaType());
    line.setSpecialistTypeName(service.specialistType());
    line.setWeight(service.weight());
    // The tracking item belongs to the service, so its id is searched only there. If it is not
    // found, the name stays unset.
    if (const auto item = service.trackingItems().find([&](const auto& each) { return each->id() == trackingItemID; }))
        line.setTrackingItemName(item->name());
}

void describeRating(PastInspectionDetail& line, const CustomRating& rating)
{
    line.setCustomRatingName(rating.name());
    line.setCustomRatingAbbreviation(rating.abbreviation());
    line.setColorHex(rating.colorHexString());
    line.setPercentage(rating.percentage());
    line.setDeficient(rating.deficient());
}

} // namespace

Archive::Archive(const World& world) : m_world(world)
{
    for (const auto& jobTemplate : world.jobTemplates) {
        // Uploaded details name a service but not its job template, hence one index over all
        // templates. If an id occurs twice, the later service wins.
        for (const auto& service : jobTemplate->jobTemplateServices())
            m_services.insert(service->jobTemplateServiceID(), service);
    }
    for (const auto& places : world.subLocationTemplates) {
        for (const auto& subLocation : places->subLocations()) {
            // Sublocations and sections go into the same hash, so an id must not be used for both,
            // or the later name would replace the earlier one.
            m_placeNames.insert(subLocation->id(), subLocation->name());
            for (const auto& section : subLocation->sections())
                m_placeNames.insert(section->id(), section->name());
        }
    }
}

Ref<PastInspection> Archive::summaryOf(const UploadedInspection& inspection, bool withPictures) const
{
    // Reads a raw form field by its name; one that was not sent gives an empty text.
    const auto field = [&](const char* name) { return inspection.fields.value(QLatin1StringView(name)); };
    auto past = make<PastInspection>();
    past->setId(inspection.id);
    past->setServiceLocationID(inspection.serviceLocationID);
    // The completion date stands in for the scheduled date too.
    past->setScheduledDate(inspection.completedDate);
    past->setCompletedDate(inspection.completedDate);
    past->setInspectedBy(personOf(inspection.uploadedByID));
    past->setPartial(inspection.isPartial());
    past->setType(make<Type>(inspection.isExternal() ? Constants::INSPECTION_TYPE_EXTERNAL
                                                     : Constants::INSPECTION_TYPE_INTERNAL));
    past->setNotes(field("cspNotes"));
    past->setClientNotes(field("clientNotes"));
    past->setHiddenNotes(field("internalNotes"));
    past->setPlanOfAction(field("planOfAction"));
    past->setSignoffName(make<Name>(field("approvedByFirstName"), field("approvedByLastName")));
    // The id is set only if a client user's login was confirmed during the upload, so the name
    // appears for verified confirmations alone.
    if (const auto confirmer = personOf(inspection.confirmedByID))
        past->setConfirmedBy(confirmer->name());
    // An unknown site gives a default value without a location, and the score format is then left
    // as it is.
    if (const auto location = m_world.sites.value(inspection.serviceLocationID).location)
        past->setScoreFormat(location->inspectionScoreDisplayTypeID());

    past->setVerivezevSignaturePath(pathOf(inspection, UploadedInspection::verivezevSignatureID));
    past->setClientSignaturePath(pathOf(inspection, UploadedInspection::clientSignatureID));
    // The paths above are set in any case; the bytes are added only on request, which keeps lists
    // of inspections small.
    if (withPictures) {
        past->setVerivezevSignature(fileOf(inspection, UploadedInspection::verivezevSignatureID));
        past->setClientSignature(fileOf(inspection, UploadedInspection::clientSignatureID));
    }
    return past;
}

// The index counts from 0 and must lie within the inspection's details, as it is not checked here.
Ref<PastInspectionDetail> Archive::lineOf(const UploadedInspection& inspection, qsizetype index, bool withPicture) const
{
    const UploadedDetail& detail = inspection.details[index];
    auto line = make<PastInspectionDetail>();
    // The line's id is the inspection's id followed by its position, counted from 1 and padded to
    // four digits: index 2 of inspection 5001 gives "50010003". The ids thus stay the same between
    // calls as long as the details keep their order.
    line->setId(inspection.id + QString::number(index + 1).rightJustified(4, u'0'));
    line->setInspectionID(inspection.id);
    line->setDate(inspection.completedDate);
    line->setNotes(detail.notes);
    line->setSublocationName(m_placeNames.value(detail.sublocationID));
    line->setSectionName(m_placeNames.value(detail.sectionID));
    line->setCustomRatingID(detail.ratingID);
    // Without a known service the line keeps its ids, notes and place names but shows no service.
    // As the rating scale is found through the service, the rating is missing then too.
    if (const auto service = serviceOf(detail))
        describeService(*line, *service, detail.trackingItemID);
    if (const auto rating = ratingOf(detail))
        describeRating(*line, *rating);
    line->setPicturePath(pathOf(inspection, detail.pictureID));
    if (withPicture)
        line->setPicture(fileOf(inspection, detail.pictureID));
    return line;
}

RefList<DynamicInspectionTemplate> Archive::questionsOf(const UploadedInspection& inspection) const
{
    RefList<DynamicInspectionTemplate> templates;
    // The field CQT lists the ids of the question templates, separated by commas. Ids that the
    // World does not know are skipped.
    for (const QString& id : inspection.fields.value(u"CQT"_s).split(u',')) {
        if (!m_world.questionTemplates.contains(id))
            continue;
        // Copied deeply because the answers are set on the questions themselves, which otherwise
        // would change the World's templates for everyone.
        templates.append(deepCopy(m_world.questionTemplates.value(id)));
        for (const auto& question : templates.last()->questions()) {
            // Answers are stored under the id as text, so the number has to be converted.
            // Unanswered questions get an empty text and still receive a record.
            const QString answer = inspection.answers.value(QString::number(question->id()), u""_s);
            const auto typed = make<DynamicAnswer>();
            typed->setAnswerText(answer);
            question->setAnswers({typed});
            // Comes after setAnswers because it works on the raw text placed there, which for a
            // choice is still a list of ids like "4,7".
            question->convertAnswersForDisplay();
        }
    }
    return templates;
}

Ref<JobTemplateService> Archive::serviceOf(const UploadedDetail& detail) const
{
    return m_services.value(detail.jobTemplateServiceID);
}

// The way to a rating leads from the detail to its service, from there to the rating scale, and
// only then to the rating. If one of them is unknown, the result is null.
Ref<CustomRating> Archive::ratingOf(const UploadedDetail& detail, bool unratedAsDefault) const
{
    const auto service = serviceOf(detail);
    const auto scale = service ? m_world.ratingScales.value(service->customRatingTemplateID()) : nullptr;
    if (!scale)
        return {};
    // The default stands in only for an empty rating id. An id that is set but not on the scale is
    // not replaced by it.
    const bool takesDefault = unratedAsDefault && detail.ratingID.isEmpty();
    return scale->customRatings().value(takesDefault ? scale->defaultCustomRatingID() : detail.ratingID);
}

// Gives just the id and the name of the person's card, or null if there is no card for the id.
Ref<PersonBase> Archive::personOf(const QString& id) const
{
    const auto card = m_world.people.value(id).card;
    return card ? make<PersonBase>(id, card->name()) : nullptr;
}

} // namespace vz::dev
