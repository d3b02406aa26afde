/*
 * Stores inspection template types and what belongs to them: job templates, question templates and
 * required-rating templates. The three saveITT... methods then spread these members to the service
 * locations that have the type, as assignment rows marked fromITT. They work from the stored link
 * tables, so they have to run after the types and their locations are written. Rows without the
 * mark are a location's own assignments and are not deleted here.
 */
#include "store/InspectionDAO.h"

#include "model/templates/InspectionTemplateType.h"

namespace vz {
namespace {

// Describes one link table, so that a single loop can save the three kinds of member; ids points
// to the getter that supplies the member ids.
struct MemberTable {
    QLatin1StringView table;
    QLatin1StringView column;
    const List<QString>& (InspectionTemplateType::*ids)() const;
};

// The names go straight into SQL text, where parameters cannot stand for tables or columns. They
// have to stay constants like these.
constexpr MemberTable memberTables[] = {
    {"ittjobtemplate"_L1, "jobtemplateid"_L1, &InspectionTemplateType::jobTemplateIDs},
    {"ittdynamicinspectiontemplate"_L1, "dynamicinspectiontemplateid"_L1,
     &InspectionTemplateType::dynamicInspectionTemplateIDs},
    {"ittssatemplate"_L1, "ssatemplateid"_L1, &InspectionTemplateType::ssaTemplateIDs},
};

} // namespace

// Replaces the members of the given types and leaves other types alone. A type with an empty id
// list ends up with no members of that kind.
void InspectionDAO::saveInspectionTemplateTypes(Batch& batch, const RefList<InspectionTemplateType>& types) const
{
    auto& typeRows = batch.addRepeated(
        uR"(INSERT OR REPLACE INTO inspectiontemplatetype (inspectiontemplatetypeid, inspectiontemplatetypename)
            VALUES (?, ?))"_s);
    for (const auto& type : types)
        typeRows.addRow({type->inspectionTemplateTypeID(), type->inspectionTemplateTypeName()});

    for (const auto& [table, column, ids] : memberTables) {
        // Deletions and inserts are two statements queued in this order. Although the loop below
        // adds to both in turn, the deletions for types 1 and 2 run before the first insert for
        // either.
        auto& deletions = batch.addRepeated(u"DELETE FROM %1 WHERE inspectiontemplatetypeid = ?"_s.arg(table));
        auto& memberRows = batch.addRepeated(
            u"INSERT OR REPLACE INTO %1 (inspectiontemplatetypeid, %2) VALUES (?, ?)"_s.arg(table, column));
        for (const auto& type : types) {
            deletions.addRow({type->inspectionTemplateTypeID()});
            for (const QString& id : std::invoke(ids, type))
                memberRows.addRow({type->inspectionTemplateTypeID(), id});
        }
    }
}

// Rebuilds the derived rows for all locations, so assignments that no type supports any longer
// disappear. OR IGNORE lets a row already present win, which keeps a location's own assignment
// from being turned into a derived one.
void InspectionDAO::saveITTJobTemplateSLAssignment(Batch& batch) const
{
    batch.add(u"DELETE FROM sljobtemplate WHERE fromITT"_s);
    batch.add(uR"(INSERT OR IGNORE INTO sljobtemplate (serviceLocationID, jobtemplateid, fromITT)
                  SELECT serviceLocationID, jobtemplateid, TRUE
                  FROM slinspectiontemplatetype JOIN ittjobtemplate USING (inspectiontemplatetypeid))"_s);
}

void InspectionDAO::saveITTDynamicInspectionTemplateSLAssignment(Batch& batch) const
{
    batch.add(u"DELETE FROM slDynamicTemplate WHERE fromITT"_s);
    // Numbers the templates from 0 within each location, in the order the members were inserted,
    // so three members get 0, 1 and 2. The numbers are given before conflicts are ignored: if the
    // second is already assigned, 0 and 2 remain.
    batch.add(uR"(INSERT OR IGNORE INTO slDynamicTemplate (serviceLocationID, dynamicinspectionID, fromITT, orderid)
                  SELECT serviceLocationID, dynamicinspectiontemplateid, TRUE,
                         row_number() OVER (PARTITION BY serviceLocationID ORDER BY member.rowid) - 1
                  FROM slinspectiontemplatetype
                  JOIN ittdynamicinspectiontemplate member USING (inspectiontemplatetypeid))"_s);
}

// Follows the same delete-and-rebuild pattern. InspectionDAO::loadSSATemplatesByServiceLocationID
// skips these derived rows and reads a type's templates from ittssatemplate directly.
void InspectionDAO::saveITTSSATemplateSLAssignment(Batch& batch) const
{
    batch.add(u"DELETE FROM ssaTemplateAssignment WHERE fromITT"_s);
    batch.add(uR"(INSERT OR IGNORE INTO ssaTemplateAssignment (serviceLocationId, ssaTemplateId, fromITT)
                  SELECT serviceLocationID, ssatemplateid, TRUE
                  FROM slinspectiontemplatetype JOIN ittssatemplate USING (inspectiontemplatetypeid))"_s);
}

// The inner join leaves out a type that is linked to the location but has no row of its own. No
// order is asked for, so callers cannot count on one.
RefList<InspectionTemplateType>
InspectionDAO::getInspectionTemplateTypesByServiceLocation(const QString& serviceLocationID) const
{
    return read(uR"(SELECT inspectiontemplatetypeid, inspectiontemplatetypename
                    FROM slinspectiontemplatetype JOIN inspectiontemplatetype USING (inspectiontemplatetypeid)
                    WHERE serviceLocationID = ?)"_s,
                {serviceLocationID})
        .records<InspectionTemplateType>();
}

List<QString> InspectionDAO::getInspectionTemplateTypeJobTemplateIDs(const QString& ittID) const
{
    const auto sql = u"SELECT jobtemplateid FROM ittjobtemplate WHERE inspectiontemplatetypeid = ?"_s;
    return List<QString>::from(read(sql, {ittID}).texts());
}

// Returns ids of the kind held in slDynamicTemplate, where the same column is copied for each
// location that has the type.
List<QString> InspectionDAO::getInspectionTemplateTypeCustomQuestionIDs(const QString& ittID) const
{
    const auto sql =
        u"SELECT dynamicinspectiontemplateid FROM ittdynamicinspectiontemplate WHERE inspectiontemplatetypeid = ?"_s;
    return List<QString>::from(read(sql, {ittID}).texts());
}

} // namespace vz
