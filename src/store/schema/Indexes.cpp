/*
 * Creates, drops and checks a fixed set of SQLite indexes, all driven by one table of names, so an
 * index added there is covered by each operation. Creating and dropping only queue statements in a
 * Batch, and both tolerate an index that is already in the wanted state.
 */
#include "store/schema/Indexes.h"

#include "platform/Literals.h"
#include "store/sql/Batch.h"

namespace vz {
namespace {

struct Index {
    QStringView name;
    QStringView table;
    QStringView column;
};

constexpr Index indexes[] = {
    {u"idx_service_templateid", u"service", u"jobtemplateID"},
    {u"idx_ssatemplatedetail_templateid", u"ssaTemplateDetail", u"ssaTemplateId"},
    {u"idx_customrating_templateid", u"customrating", u"customratingtemplateid"},
    {u"idx_jtsti_jobtemplateserviceid", u"jobtemplateservicetrackingitem", u"jobtemplateserviceid"},
    {u"idx_jtsti_trackingitemid", u"jobtemplateservicetrackingitem", u"trackingitemid"},
    {u"idx_pastinspectiondetail_inspectionid", u"pastinspectiondetail", u"pastInspectionID"},
};

} // namespace

bool lacksIndexes(const schema::Query& query)
{
    QStringList names;
    for (const Index& index : indexes)
        names.append(index.name.toString());
    const SQLResult found =
        query(u"SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN (SELECT value FROM json_each(?))"_s,
              {names});
    // Only names are compared, not tables or columns. With six entries, a count of five reports a
    // gap. The names must stay distinct, since a repeated one would be counted once and the check
    // would never be satisfied.
    return found.scalar().to<int>() != int(std::size(indexes));
}

void createIndexes(Batch& batch)
{
    for (const Index& index : indexes)
        batch.add(u"CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)"_s.arg(index.name, index.table, index.column));
}

Batch indexesToCreate()
{
    Batch batch;
    createIndexes(batch);
    return batch;
}

void dropIndexes(Batch& batch)
{
    for (const Index& index : indexes)
        batch.add(u"DROP INDEX IF EXISTS %1"_s.arg(index.name));
}

} // namespace vz
