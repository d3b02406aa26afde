/*
 * Rebuilds an inspection from the relational tables while its row is still flagged as legacy, and
 * moves such inspections over to snapshots. loadLegacyInspection fills the record from the main
 * row, then attaches the location, person, templates, answers and rated items. loadLegacyDetails
 * needs the services indexed by id beforehand, because it hangs each entry on a service or on one
 * of its tracking items. updateLegacyInspections sends each inspection through loadInspection and
 * saveInspection, and that save clears the flag.
 */
#include "store/InspectionDAO.h"

#include "model/inspection/Inspection.h"
#include "store/ServiceLocationDAO.h"
#include "store/sql/Transactions.h"
#include "store/templates/NotApplicableRating.h"

namespace vz {
namespace {

/// The columns that are not named for the entry are those of its rating.
Ref<InspectionDetail> makeInspectionDetail(const Row& row)
{
    const auto detail = make<InspectionDetail>();
    detail->setId(row.integer("inspectiondetailid"));
    detail->setNotes(row.text("note"));
    detail->setImageURL(row.text("picturepath"));
    // An entry without a rating id stays unrated. The not-applicable rating is made in code, so it
    // does not depend on the join having found a customRating row.
    if (const QString ratingID = row.text("id"); !ratingID.isEmpty())
        detail->setRating(ratingID == CustomRating::NA_RATING_ID ? makeNotApplicableRating()
                                                                 : row.record<CustomRating>());
    // An id of 0 counts as no sub-location, so the entry gets none rather than one with the id 0.
    // The name comes from a LEFT JOIN and can be missing although the id is there.
    if (row.integer("sublocationid") != 0)
        detail->setSubLocation(make<SubLocation>(row.text("sublocationid"), row.text("sublocationName")));
    if (row.integer("sectionid") != 0)
        detail->setSection(make<SubLocationSection>(row.text("sectionid"), row.text("sectionName")));
    return detail;
}

/// The service itself when there is no tracking item id.
Ref<ServiceBase> ratedItem(const Ref<JobTemplateService>& service, const QString& trackingItemID)
{
    // A missing service is passed back as it is, and the caller then skips the entry.
    if (!service || trackingItemID.isNull())
        return service;
    return service->trackingItems().find([&](const auto& item) { return item->id() == trackingItemID; });
}

Ref<ServiceLocation> locationOf(const Row& inspectionRow)
{
    // The id and name are set last, from the inspection's own row, so they win over what the
    // location was loaded with. The name is null when no servicelocation row matches.
    const QString id = inspectionRow.text("serviceLocationID");
    const auto location = ServiceLocationDAO().loadServiceLocation(id, inspectionRow.text("inspectedByID"), false);
    location->setId(id);
    location->setName(inspectionRow.text("locationName"));
    return location;
}

} // namespace

// Falls as updateLegacyInspections saves them; one whose save fails keeps its flag and is still
// counted.
int InspectionDAO::getLegacyInspectionCount() const
{
    return read(u"SELECT count(*) FROM inspection WHERE legacy"_s).scalar().to<int>();
}

void InspectionDAO::updateLegacyInspections() const
{
    // With `keepStatus` true, the `finished` argument of false has no effect: a queued inspection
    // stays queued instead of being filed as saved for later. A failed save is passed over, so
    // that one bad inspection does not hold up the rest.
    for (const QString& id : read(u"SELECT inspectionid FROM inspection WHERE legacy"_s).texts())
        std::ignore = saveInspection(loadInspection(id), false, true);
}

Ref<Inspection> InspectionDAO::loadLegacyInspection(const QString& inspectionID) const
{
    // Spans the reads of the methods called below as well, so that the inspection is put together
    // from one state of the store.
    const ReadTransaction transaction;
    // The aliases give older columns the names by which the record is filled, for example cspNotes
    // as `notes`. The LEFT JOIN keeps an inspection whose location row is gone.
    const SQLResult rows =
        read(uR"(SELECT inspection.*, inspectionid AS id, cspNotes AS notes, internalNotes AS hiddenNotes,
                   planofactionNotes AS planOfAction, allService AS allUnratedServicesRating,
                   allSSAService AS allUnratedSSAServicesRating, name AS locationName
            FROM inspection LEFT JOIN servicelocation USING (serviceLocationID) WHERE inspectionid = ?)"_s,
             {inspectionID});
    const Row row = rows.first();
    if (!row)
        return nullptr;

    const auto inspection = row.record<Inspection>();
    const QString locationID = row.text("serviceLocationID");
    const QString ittID = inspection->inspectionTemplateTypeID();
    inspection->setServiceLocation(locationOf(row));
    inspection->setType(make<Type>(row.text("typeid")));
    inspection->setInspectedBy(loadPerson(row.text("inspectedByID")));
    inspection->setSignoffName(make<Name>(row.text("signoffFirstName"), row.text("signoffLastName")));
    // Must come before the SSA templates are loaded, which reads these ids back from the
    // inspection.
    inspection->setJobTemplateIDs(getJobTemplateIdsByInspectionID(inspectionID));
    inspection->setCustomQuestionTemplateIDs(getDynamicInspectionTemplateIDsByInspectionID(locationID, inspectionID));
    inspection->setCustomQuestionTemplates(getDynamicInspectionTemplatesByInspectionID(locationID, inspectionID));
    inspection->setSsaTemplates(loadSSATemplatesByServiceLocationID(locationID, inspection->jobTemplateIDs(), ittID));
    loadRatedItems(*inspection, inspectionID);
    loadFilterChoices(*inspection, ittID);
    return inspection;
}

void InspectionDAO::loadLegacyDetails(const ServicesByID& services, const QString& inspectionID) const
{
    // The union gives both kinds of entry one shape. Entry 7 on service 3 comes as (7, 3, NULL)
    // and goes to the service itself; entry 8 on tracking item 5 of that service comes as (8, 3,
    // 5) and goes to the item. The sub-location and section names have aliases because the plain
    // `name` belongs to the rating. Sorting by entry id fixes the order in which entries are
    // appended to an item.
    const SQLResult rows = read(uR"(SELECT jobtemplateserviceid, trackingitemid, inspectiondetailid, note, picturepath,
                   detail.sublocationid, subLocation.name AS sublocationName, detail.sectionid,
                   section.name AS sectionName, detail.customRatingID AS id, customRating.name, abbreviation,
                   colorHexString, percentage, deficient, orderid
            FROM (SELECT inspectiondetailid, jobtemplateserviceid, NULL AS trackingitemid
                  FROM jobtemplateserviceinspectiondetail WHERE inspectionid = ?1
                  UNION ALL
                  SELECT inspectiondetailid, jobtemplateserviceid, trackingitemid
                  FROM trackingiteminspectiondetail WHERE inspectionid = ?1)
            JOIN inspectiondetail detail USING (inspectiondetailid)
            LEFT JOIN customRating ON customRating.customRatingID = detail.customRatingID
            LEFT JOIN subLocation ON subLocation.subLocationId = detail.sublocationid
            LEFT JOIN section ON section.sectionId = detail.sectionid
            ORDER BY inspectiondetailid)"_s,
                                {inspectionID});
    for (const Row& row : rows) {
        if (const auto item = ratedItem(services.value(row.text("jobtemplateserviceid")), row.text("trackingitemid")))
            item->details().append(makeInspectionDetail(row));
    }
}

List<QString> InspectionDAO::getJobTemplateIdsByInspectionID(const QString& inspectionID) const
{
    // The join with inspection means that link rows whose inspection is gone yield nothing.
    const auto sql =
        u"SELECT jobtemplateid FROM inspectionjobtemplate JOIN inspection USING (inspectionid) WHERE inspectionid = ?"_s;
    return List<QString>::from(read(sql, {inspectionID}).texts());
}

List<QString> InspectionDAO::getDynamicInspectionTemplateIDsByInspectionID(const QString& serviceLocationID,
                                                                           const QString& inspectionID) const
{
    // Both joins narrow the result: a template counts only while it is stored and still assigned
    // to this location. Its place comes from the assignment's orderid, with fromITT deciding
    // between equal ones.
    const auto sql = uR"(SELECT dynamicinspectionid FROM inspectionDynamicInspection
                         JOIN dynamicInspectionTemplate USING (dynamicinspectionid)
                         JOIN slDynamicTemplate USING (dynamicinspectionid)
                         WHERE serviceLocationID = ? AND inspectionid = ? ORDER BY orderid, fromITT)"_s;
    return List<QString>::from(read(sql, {serviceLocationID, inspectionID}).texts());
}

RefList<DynamicInspectionTemplate>
InspectionDAO::getDynamicInspectionTemplatesByInspectionID(const QString& serviceLocationID,
                                                           const QString& inspectionID) const
{
    // Keyed by template and question together, so that equal question ids in two templates keep
    // separate answers.
    QHash<std::pair<QString, int>, QString> answers;
    for (const Row& row :
         read(u"SELECT * FROM dynamicInspectionQuestionAnswer WHERE inspectionid = ?"_s, {inspectionID}))
        answers.insert({row.text("dynamicinspectionid"), row.integer("dynamicquestionid")}, row.text("useranswer"));

    const auto templates = getDynamicInspectionTemplatesByServiceLocationID(
        serviceLocationID, getDynamicInspectionTemplateIDsByInspectionID(serviceLocationID, inspectionID));
    for (const auto& questionTemplate : templates) {
        // A question without a stored answer is given a null one.
        for (const auto& question : questionTemplate->questions())
            question->setAnswer(answers.value({questionTemplate->id(), question->id()}));
    }
    return templates;
}

} // namespace vz
