/*
 * Saves job templates with their services and tracking items, and reads them back for a service
 * location or a list of templates. Saving only appends statements to the caller's batch, while the
 * loading methods query at once. Lists of ids travel as one JSON parameter that json_each()
 * unfolds, so the SQL text stays the same for any number of ids. Services are loaded first and put
 * in a map by their jobTemplateServiceID, through which their tracking items are then attached.
 */
#include "store/InspectionDAO.h"

#include "model/TextOrder.h"
#include "model/templates/JobTemplate.h"
#include "model/templates/JobTemplateService.h"
#include "store/sql/Database.h"
#include "store/sql/IdList.h"

namespace vz {
namespace {

/// Runs before and after the services are replaced: one that has moved here from another template has links too.
void deleteTrackingItemLinks(Batch& batch, const List<QString>& templateIDs)
{
    // A link doesn't name its template, so that is looked up through the service row. Once that
    // row is gone the lookup gives NULL, which matches no id, and the link would stay; hence the
    // call before the services are deleted.
    batch.add(uR"(DELETE FROM jobtemplateservicetrackingitem AS link
                  WHERE (SELECT jobtemplateID FROM service WHERE jobtemplateserviceID = link.jobtemplateserviceid)
                        IN (SELECT value FROM json_each(?)))"_s,
              {templateIDs});
}

void putNameOnOneLine(ServiceBase& item)
{
    // Only the pair is replaced: "Hall\r\nNorth" becomes "Hall North", and a lone line feed stays.
    item.setName(QString(item.name()).replace("\r\n"_L1, " "_L1));
}

List<QString> filterValues(QLatin1StringView column, const List<QString>& jobTemplateIDs)
{
    // A parameter can't stand for a column, so the name is put into the text, at both places of
    // %1. It must be a fixed name and never input.
    const QString sql = uR"(SELECT DISTINCT %1 FROM service
                            WHERE jobtemplateID IN (SELECT value FROM json_each(?)) AND %1 IS NOT NULL)"_s.arg(column);
    const auto values = List<QString>::from(Database::current().read(sql, {jobTemplateIDs}).texts());
    TextOrder().sortList(values);
    return values;
}

} // namespace

void InspectionDAO::saveJobTemplates(Batch& batch, const RefList<JobTemplate>& templates) const
{
    const List<QString> templateIDs = idsOf(templates);
    deleteTrackingItemLinks(batch, templateIDs);
    // Removes services that a template no longer has. If A and B are stored and the template now
    // comes with A alone, both are deleted and A is inserted again.
    batch.add(u"DELETE FROM service WHERE jobtemplateID IN (SELECT value FROM json_each(?))"_s, {templateIDs});
    // addRepeated() fixes the statement's place in the batch here, while its rows are added in the
    // loop below. The order of these calls is thus the order of execution, whatever order the loop
    // fills them in.
    auto& templateRows =
        batch.addRepeated(u"INSERT OR REPLACE INTO jobTemplate (jobtemplateid, jobtemplatename) VALUES (?, ?)"_s);
    auto& serviceRows = batch.addRepeated(
        uR"(INSERT OR REPLACE INTO service (jobtemplateserviceID, jobtemplateID, serviceid, name, description, areaType,
                                            frequency, specialistType, weight, customRatingTemplateID)
            VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"_s);
    // Suppose service S was stored under template U and is now saved under T. The first pass
    // resolved its links to U and left them; with S inserted under T they resolve to T and go.
    // This has to stay between the service rows and the link rows, or it would delete the new
    // links.
    deleteTrackingItemLinks(batch, templateIDs);
    auto& itemRows = batch.addRepeated(
        u"INSERT OR REPLACE INTO trackingitem (trackingitemid, name, description) VALUES (?, ?, ?)"_s);
    auto& linkRows = batch.addRepeated(
        uR"(INSERT OR REPLACE INTO jobtemplateservicetrackingitem (jobtemplateserviceid, trackingitemid, weight)
            VALUES (?, ?, ?))"_s);

    for (const auto& jobTemplate : templates) {
        templateRows.addRow({jobTemplate->id(), jobTemplate->name()});
        for (const auto& service : jobTemplate->jobTemplateServices()) {
            serviceRows.addRow({service->jobTemplateServiceID(), jobTemplate->id(), service->id(), service->name(),
                                service->description(), service->areaType(), service->frequency(),
                                service->specialistType(), service->weight(), service->customRatingTemplateID()});
            // An item used by two services is written twice to the same trackingitem row, where
            // the last one wins, but gets two links. The weight belongs to the link and so can
            // differ between services.
            for (const auto& item : service->trackingItems()) {
                itemRows.addRow({item->id(), item->name(), item->description()});
                linkRows.addRow({service->jobTemplateServiceID(), item->id(), item->weight()});
            }
        }
    }
}

List<QString> InspectionDAO::getJobTemplateIdsByServiceLocationID(const QString& serviceLocationID) const
{
    // The join means that a location without a servicelocation row gives an empty list.
    return List<QString>::from(read(uR"(SELECT jobtemplateid
                                        FROM sljobtemplate JOIN servicelocation USING (serviceLocationID)
                                        WHERE serviceLocationID = ? AND NOT fromITT)"_s,
                                    {serviceLocationID})
                                   .texts());
}

RefList<JobTemplate> InspectionDAO::getJobTemplatesByServiceLocationID(const QString& serviceLocationID) const
{
    // Unlike the list of ids above, this leaves out templates that have no jobTemplate row. The
    // aliases have to match the field names of the record, since rows are filled by column name.
    return read(uR"(SELECT jobtemplateid AS id, jobtemplatename AS name, TRUE AS selected
                    FROM sljobtemplate JOIN servicelocation USING (serviceLocationID)
                                       JOIN jobTemplate USING (jobtemplateid)
                    WHERE serviceLocationID = ? AND NOT fromITT)"_s,
                {serviceLocationID})
        .records<JobTemplate>();
}

RefList<JobTemplateService> InspectionDAO::getServicesByServiceLocation(const List<QString>& jobTemplateIDs,
                                                                        const QString& inspectionID) const
{
    const auto services = read(uR"(SELECT serviceid AS id, jobtemplateserviceID, name, description, areaType, frequency,
                                          specialistType, weight, customRatingTemplateID
                                   FROM service WHERE jobtemplateID IN (SELECT value FROM json_each(?))
                                   ORDER BY name, jobtemplateserviceID)"_s,
                               {jobTemplateIDs})
                              .records<JobTemplateService>();
    // The map and the returned list refer to the same services, so what is added through the map
    // shows up in the list. The key isn't `id`, because the same service id may occur in several
    // templates.
    ServicesByID servicesByID;
    for (const auto& service : services) {
        putNameOnOneLine(*service);
        servicesByID.insert(service->jobTemplateServiceID(), service);
    }
    getTrackingItemsForServices(servicesByID);
    if (!inspectionID.isEmpty())
        loadLegacyDetails(servicesByID, inspectionID);
    return services;
}

void InspectionDAO::getTrackingItemsForServices(const ServicesByID& services) const
{
    // One query serves all services. Its filter admits only ids that are keys of the map, which
    // the lookup below relies on.
    const SQLResult rows = read(uR"(SELECT jobtemplateserviceid, trackingitemid AS id, name, description, weight
                                    FROM jobtemplateservicetrackingitem JOIN trackingitem USING (trackingitemid)
                                    WHERE jobtemplateserviceid IN (SELECT value FROM json_each(?))
                                    ORDER BY jobtemplateserviceid, name, trackingitemid)"_s,
                                {services.keys()});
    for (const Row& row : rows) {
        const auto service = services.value(row.text("jobtemplateserviceid"));
        // Each link gives a record of its own, so an item shared by two services can point back to
        // each of them with its own weight.
        const auto item = row.record<TrackingItem>();
        putNameOnOneLine(*item);
        item->setService(service);
        item->setCustomRatingTemplateID(service->customRatingTemplateID());
        service->trackingItems().append(item);
    }
}

List<QString> InspectionDAO::getInspectionAreaTypes(const List<QString>& jobTemplateIDs) const
{
    return filterValues("areaType"_L1, jobTemplateIDs);
}

List<QString> InspectionDAO::getInspectionFrequencies(const List<QString>& jobTemplateIDs) const
{
    return filterValues("frequency"_L1, jobTemplateIDs);
}

List<QString> InspectionDAO::getInspectionSpecialistTypes(const List<QString>& jobTemplateIDs) const
{
    return filterValues("specialistType"_L1, jobTemplateIDs);
}

} // namespace vz
