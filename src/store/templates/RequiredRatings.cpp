/*
 * Stores templates of required ratings with their details, and loads those that apply to an
 * inspection at a service location. Loading combines two sources: templates assigned to the
 * location, which must fit the chosen job templates, and templates that belong to a template type,
 * which need not. The details are then read for each template found.
 */
#include "store/InspectionDAO.h"

#include "model/templates/SSATemplate.h"
#include "store/sql/IdList.h"

namespace vz {

void InspectionDAO::saveSSATemplates(Batch& batch, const RefList<SSATemplate>& templates) const
{
    // Details are inserted without replacing, so the old ones must go first or each save would add
    // another set.
    batch.add(u"DELETE FROM ssaTemplateDetail WHERE ssaTemplateId IN (SELECT value FROM json_each(?))"_s,
              {idsOf(templates)});
    auto& templateRows =
        batch.addRepeated(u"INSERT OR REPLACE INTO ssaTemplate (ssaTemplateId, name, description) VALUES (?, ?, ?)"_s);
    auto& detailRows = batch.addRepeated(
        uR"(INSERT INTO ssaTemplateDetail (ssaTemplateId, jobtemplateserviceID, sectionId, subLocationID)
            VALUES (?, ?, ?, ?))"_s);

    for (const auto& ssaTemplate : templates) {
        templateRows.addRow({ssaTemplate->id(), ssaTemplate->name(), ssaTemplate->description()});
        for (const auto& detail : ssaTemplate->details()) {
            // A detail may come without a template id and then takes that of the template holding
            // it: under template 7, an empty id is stored as 7. An id that is already set is kept.
            const QString& owner = detail->ssaTemplateID().isEmpty() ? ssaTemplate->id() : detail->ssaTemplateID();
            detailRows.addRow({owner, detail->jobTemplateServiceID(), detail->sectionID(), detail->subLocationID()});
        }
    }
}

RefList<SSATemplate> InspectionDAO::loadSSATemplatesByServiceLocationID(const QString& serviceLocationID,
                                                                        const List<QString>& jobTemplateIDs,
                                                                        const QString& ittID) const
{
    // A null list ends the search, even for the templates of the type. An empty list does not: the
    // query runs, and the type's templates can still be found.
    if (jobTemplateIDs.isNull())
        return {};

    // An assigned template is dropped as soon as one of its details belongs to a job template
    // outside the list. With details in job templates 1 and 2, the list [1] rejects it, while [1,
    // 2, 3] accepts it. Details without a matching service row do not count against it. UNION
    // returns a template once even if both sources name it.
    const SQLResult rows =
        read(uR"(SELECT ssaTemplateId AS id, name, description FROM ssaTemplate WHERE ssaTemplateId IN (
                SELECT ssaTemplateId FROM ssaTemplateAssignment own
                WHERE serviceLocationId = ?1 AND NOT fromITT AND NOT EXISTS (
                    SELECT 1 FROM ssaTemplateDetail JOIN service USING (jobtemplateserviceID)
                    WHERE ssaTemplateId = own.ssaTemplateId AND jobtemplateID NOT IN (SELECT value FROM json_each(?2)))
                UNION
                SELECT ssatemplateid FROM ittssatemplate WHERE inspectiontemplatetypeid = ?3))"_s,
             {serviceLocationID, jobTemplateIDs, ittID});
    const auto templates = rows.records<SSATemplate>();
    for (const auto& ssaTemplate : templates) {
        // DISTINCT folds details that were stored more than once with the same values.
        const SQLResult details = read(uR"(SELECT DISTINCT ssaTemplateId, jobtemplateserviceID, sectionId, subLocationID
                                           FROM ssaTemplateDetail WHERE ssaTemplateId = ?)"_s,
                                       {ssaTemplate->id()});
        ssaTemplate->setDetails(details.records<SSADetail>());
    }
    return templates;
}

} // namespace vz
