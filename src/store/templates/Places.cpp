/*
 * Saves sublocation templates with their sublocations and sections, and reads the places to offer
 * for a location and an inspection template type. Saving only appends to the caller's batch,
 * deletes ahead of the inserts they make room for. The three loading methods build the same
 * offeredSublocations query into their SQL, so they agree on which sublocations count, and sort
 * the names in memory with TextOrder.
 */
#include "store/InspectionDAO.h"

#include "model/TextOrder.h"
#include "model/locations/SubLocation.h"
#include "store/sql/IdList.h"

namespace vz {
namespace {

/// The ids of the sublocations of location ?1, and of those at which template type ?2 requires a rating.
constexpr auto offeredSublocations = R"(
    SELECT subLocationId FROM subLocation WHERE subLocationTemplateId IN (
        SELECT templateId FROM servicelocationSublocationTemplate JOIN sublocationTemplate USING (templateId)
        WHERE serviceLocationId = ?1)
    UNION
    SELECT subLocationID FROM ittssatemplate JOIN ssaTemplateDetail USING (ssatemplateid)
    WHERE inspectiontemplatetypeid = ?2)"_L1;

/// Runs before and after the sublocations are replaced: one that has moved here from another template has some too.
void deleteSections(Batch& batch, const List<QString>& templateIDs)
{
    // A section is tied to a template only through its subLocation row. After that row is deleted
    // the section can't be found this way, so this has to run first.
    batch.add(uR"(DELETE FROM section WHERE subLocationID IN (
                      SELECT subLocationId FROM subLocation
                      WHERE subLocationTemplateId IN (SELECT value FROM json_each(?))))"_s,
              {templateIDs});
}

} // namespace

void InspectionDAO::saveSublocationTemplates(Batch& batch, const RefList<SubLocationTemplate>& templates) const
{
    const List<QString> templateIDs = idsOf(templates);
    deleteSections(batch, templateIDs);
    // Sublocations missing from the new templates vanish here; a template that comes without any
    // ends up with none.
    batch.add(u"DELETE FROM subLocation WHERE subLocationTemplateId IN (SELECT value FROM json_each(?))"_s,
              {templateIDs});
    auto& templateRows =
        batch.addRepeated(u"INSERT OR REPLACE INTO sublocationTemplate (templateId, name) VALUES (?, ?)"_s);
    auto& sublocationRows = batch.addRepeated(
        u"INSERT OR REPLACE INTO subLocation (subLocationId, name, subLocationTemplateId) VALUES (?, ?, ?)"_s);
    // If a sublocation moves from template U to T and only T is saved, its old sections are out of
    // reach of the first call. They are found now that its row names T. The new sections must be
    // inserted after this.
    deleteSections(batch, templateIDs);
    auto& sectionRows =
        batch.addRepeated(u"INSERT OR REPLACE INTO section (sectionId, name, subLocationID) VALUES (?, ?, ?)"_s);

    for (const auto& placeTemplate : templates) {
        templateRows.addRow({placeTemplate->id(), placeTemplate->name()});
        for (const auto& sublocation : placeTemplate->subLocations()) {
            sublocationRows.addRow({sublocation->id(), sublocation->name(), placeTemplate->id()});
            for (const auto& section : sublocation->sections())
                sectionRows.addRow({section->id(), section->name(), sublocation->id()});
        }
    }
}

RefList<SubLocation> InspectionDAO::loadSublocationsForFilter(const QString& serviceLocationID,
                                                              const QString& ittID) const
{
    const auto sql = u"SELECT subLocationId AS id, name FROM subLocation WHERE subLocationId IN (%1)"_s;
    // The order of the values matters: the inserted query reads the location as ?1 and the
    // template type as ?2. A sublocation found by both of its halves still comes back once.
    const auto sublocations = read(sql.arg(offeredSublocations), {serviceLocationID, ittID}).records<SubLocation>();
    TextOrder().sortListByName(sublocations);
    return sublocations;
}

RefList<SubLocationSection> InspectionDAO::loadSectionsForFilter(const QString& serviceLocationID,
                                                                 const QString& sublocationID,
                                                                 const QString& ittID) const
{
    // The sublocation is ?3 because the inserted query already uses ?1 and ?2. One that isn't
    // offered gives an empty list even if it has sections.
    const auto sql = u"SELECT sectionId AS id, name FROM section WHERE subLocationID = ?3 AND subLocationID IN (%1)"_s;
    const auto sections =
        read(sql.arg(offeredSublocations), {serviceLocationID, ittID, sublocationID}).records<SubLocationSection>();
    TextOrder().sortListByName(sections);
    return sections;
}

// Sections have no index by sublocation, so one read for each would walk the whole table each time.
QHash<QString, RefList<SubLocationSection>> InspectionDAO::loadSectionsBySublocation(const QString& serviceLocationID,
                                                                                     const QString& ittID) const
{
    const auto sql = u"SELECT subLocationID, sectionId AS id, name FROM section WHERE subLocationID IN (%1)"_s;
    QHash<QString, RefList<SubLocationSection>> sections;
    // The first section of a sublocation creates its entry, so a sublocation without sections has
    // no key in the result.
    for (const Row& row : read(sql.arg(offeredSublocations), {serviceLocationID, ittID}))
        sections[row.text("subLocationID")].append(row.record<SubLocationSection>());

    const TextOrder order;
    // The constant view keeps the loop from detaching the hash.
    for (const auto& ofOneSublocation : std::as_const(sections))
        order.sortListByName(ofOneSublocation);
    return sections;
}

} // namespace vz
