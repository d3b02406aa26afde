/*
 * Builds the inspection types and the lists of ratings that some of them require. Both refer by id
 * to job templates, questions and places that other steps create, and nothing here checks these
 * ids. A changed id there has to be carried over to these tables by hand where it is written out.
 */
#include "devserver/data/DemoParts.h"

namespace vz::dev::demo {

namespace {

struct RequiredRating {
    QString jobTemplateServiceID;
    QString subLocationID;
    // Empty when the rating applies to the sublocation as a whole, as with "4102" on the second
    // floor.
    QString sectionID;
};

struct SsaRow {
    Named ssaTemplate;
    QString description;
    QList<RequiredRating> ratings;
};

// The literal ids follow from row positions elsewhere: "6311" is the first section of the first
// sublocation in template "63", Exam Room 1.
const QList<SsaRow> ssaTemplates{
    {firstImpressions,
     "What every visitor sees",
     {{entranceGlass.id, groundFloor.id, lobby.id}, {disinfectFixtures.id, groundFloor.id, groundRestrooms.id}}},
    {{"72", "Exam Rooms"},
     "Every exam room, at every visit",
     {{"3401", "631", "6311"}, {"3401", "631", "6312"}, {"3401", "631", "6313"}}},
    {auditPoints,
     "Agreed with the client for the quarterly audit",
     {{"4101", groundFloor.id, lobby.id}, {"4102", secondFloor.id}, {"3302", parkingGarage.id}}},
};

struct TypeRow {
    Named type;
    QStringList jobTemplateIDs;
    QStringList questionTemplateIDs;
    QStringList ssaTemplateIDs;
};

// Any of the three lists may be empty: safetyWalk consists of questions alone.
const QList<TypeRow> types{
    {routineInspection, {officeCleaning.id, restroomCare.id}, {supplies.id}},
    {quarterlyAudit, {floorCare.id, deepClean.id}, {siteReview.id, safety.id}, {auditPoints.id}},
    {safetyWalk, {}, {safety.id}},
};

Ref<SSATemplate> ssaTemplateOf(const SsaRow& row)
{
    // A new list for each template; const still allows the append below.
    const RefList<SSADetail> details;
    for (const RequiredRating& rating : row.ratings) {
        const auto detail = make<SSADetail>();
        // Each detail names the template it belongs to, in addition to being in its list.
        detail->setSsaTemplateID(row.ssaTemplate.id);
        detail->setJobTemplateServiceID(rating.jobTemplateServiceID);
        detail->setSubLocationID(rating.subLocationID);
        detail->setSectionID(rating.sectionID);
        details.append(detail);
    }
    auto ssaTemplate = makeNamed<SSATemplate>(row.ssaTemplate);
    ssaTemplate->setDescription(row.description);
    ssaTemplate->setDetails(details);
    return ssaTemplate;
}

Ref<InspectionTemplateType> typeOf(const TypeRow& row)
{
    auto type = make<InspectionTemplateType>();
    // Id and name have setters of their own here, so makeNamed, which calls setId and setName, is
    // not used.
    type->setInspectionTemplateTypeID(row.type.id);
    type->setInspectionTemplateTypeName(row.type.name);
    type->setJobTemplateIDs(List<QString>::from(row.jobTemplateIDs));
    type->setDynamicInspectionTemplateIDs(List<QString>::from(row.questionTemplateIDs));
    type->setSsaTemplateIDs(List<QString>::from(row.ssaTemplateIDs));
    return type;
}

} // namespace

void addTemplateTypes(World& world)
{
    for (const SsaRow& row : ssaTemplates)
        world.ssaTemplates.insert(row.ssaTemplate.id, ssaTemplateOf(row));
    for (const TypeRow& row : types)
        world.templateTypes.insert(row.type.id, typeOf(row));
}

} // namespace vz::dev::demo
