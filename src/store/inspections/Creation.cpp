/*
 * Builds a new inspection from the templates stored for a service location, then inserts its
 * database row. The template ids are settled first, because the questions, rated items and filter
 * choices are looked up by them. The id comes from the insert's callback and not from
 * createNewInspection itself, so until then the UID identifies the inspection.
 */
#include "store/InspectionDAO.h"

#include "model/Constants.h"
#include "model/VZResourceManager.h"
#include "model/inspection/Inspection.h"
#include "model/people/CurrentUser.h"
#include "platform/Digest.h"
#include "platform/device/Clock.h"
#include "platform/records/Conversions.h"
#include "store/inspections/InspectionRows.h"
#include "store/inspections/Snapshot.h"
#include "store/sql/Database.h"
#include "store/sql/Transactions.h"

namespace vz {
namespace {

constexpr std::chrono::seconds insertRetryDelay{5};

// The UID is a digest of the time in milliseconds, the person and the place. While the digest is
// among the spared inspections, the moment moves on by one, say from 1000 to 1001, so two
// inspections that one person starts at one place within a millisecond still differ. This depends
// on createNewInspection registering each UID.
QString makeUID(const QString& personID, const QString& serviceLocationID)
{
    for (qint64 moment = Clock::current().now().toMSecsSinceEpoch();; ++moment) {
        const QString UID = md5Hex(QString::number(moment) + personID + serviceLocationID);
        if (!Database::current().sparedInspections().contains(UID))
            return UID;
    }
}

/// `anyKey` names the text that agrees with the filter's noun in every language.
List<QString> afterAny(const QString& anyKey, const List<QString>& values)
{
    // The list can be changed through a const reference, so the text also appears in the list
    // passed in. loadFilterChoices passes results that it uses nowhere else.
    values.prepend(VZResourceManager::getString(anyKey));
    return values;
}

// The first entry is a plain text and the rest are the places themselves, hence a list of Value.
// Two places give three entries, with the text at index 0.
template <typename Place>
List<Value> choicesOf(const QString& noChoice, const RefList<Place>& places)
{
    const auto choices = List<Value>::from(places);
    choices.prepend(noChoice);
    return choices;
}

} // namespace

Ref<Inspection> InspectionDAO::createNewInspection(const Ref<ServiceLocation>& sl, const CurrentUser& inspectedBy,
                                                   const List<QString>& jobTemplateIDs,
                                                   const List<QString>& customQuestionTemplateIDs,
                                                   const QString& ittID) const
{
    const ReadTransaction transaction;
    const auto inspection = make<Inspection>();
    inspection->setServiceLocation(sl);
    inspection->setUID(makeUID(inspectedBy.personID(), sl->id()));
    inspection->setInspectedBy(
        make<PersonBase>(inspectedBy.personID(), make<Name>(inspectedBy.firstName(), inspectedBy.lastName())));
    inspection->setType(make<Type>(Constants::INSPECTION_TYPE_EXTERNAL));

    // A non-empty ittID decides both lists, and the two id arguments are then ignored. Without it,
    // a null argument means what is stored for the location, while an empty list that is not null
    // is kept as a choice of none.
    if (ittID.isEmpty()) {
        inspection->setJobTemplateIDs(jobTemplateIDs.isNull() ? getJobTemplateIdsByServiceLocationID(sl->id())
                                                              : List<QString>::from(jobTemplateIDs));
        inspection->setCustomQuestionTemplateIDs(customQuestionTemplateIDs.isNull()
                                                     ? getDynamicInspectionTemplateIDsByServiceLocationID(sl->id())
                                                     : List<QString>::from(customQuestionTemplateIDs));
    } else {
        inspection->setJobTemplateIDs(getInspectionTemplateTypeJobTemplateIDs(ittID));
        inspection->setCustomQuestionTemplateIDs(getInspectionTemplateTypeCustomQuestionIDs(ittID));
    }
    inspection->setCustomQuestionTemplates(
        getDynamicInspectionTemplatesByServiceLocationID(sl->id(), inspection->customQuestionTemplateIDs()));
    inspection->setSsaTemplates(loadSSATemplatesByServiceLocationID(sl->id(), inspection->jobTemplateIDs(), ittID));
    loadRatedItems(*inspection);
    loadFilterChoices(*inspection, ittID);

    // Registered before the insert, so that makeUID avoids this UID even while the row is still
    // unwritten.
    Database::current().spareInspection(inspection->UID());
    insertInspectionRow(inspection);
    return inspection;
}

// Nothing of an inspection can be saved without its row, so a failed insert is tried again for as long as it is open.
void InspectionDAO::insertInspectionRow(const Ref<Inspection>& inspection)
{
    // Older stores hold status rows of deleted inspections, which would file the next one that gets such an id.
    Batch batch;
    for (const auto table : StatusTable::all)
        batch.add(u"DELETE FROM %1 WHERE inspectionid NOT IN (SELECT inspectionid FROM inspection)"_s.arg(table));
    // A snapshot that no row lists, such as one that the store has lost or cannot read, is never written over, nor one
    // that a delete has still to remove.
    const QStringList snapshotIDs = snapshot::storedIDs();
    // The id is one above the highest among the rows, the snapshots and the recorded deletes: with
    // 7, 9 and 8 it becomes 10, and with none of them 1. The ifnull calls matter because max over
    // an empty table is null, and SQLite's max of several arguments is null if one of them is. The
    // last entry of snapshotIDs has to be the highest.
    batch.add(uR"(INSERT INTO inspection (inspectionid, serviceLocationID, UID, inspectedByID, legacy)
                  SELECT max(ifnull(max(inspectionid), 0), ?4,
                             (SELECT ifnull(max(inspectionid), 0) FROM deletedSnapshot)) + 1, ?1, ?2, ?3, FALSE
                  FROM inspection)"_s,
              {inspection->serviceLocation()->id(), inspection->UID(), inspection->inspectedBy()->id(),
               snapshotIDs.isEmpty() ? 0 : snapshotIDs.last().toLongLong()});

    // A weak link keeps a queued insert or a waiting retry from holding a closed inspection in
    // memory. The handlers use lock() without a test, which relies on their not being called once
    // the link has expired.
    const std::weak_ptr<Inspection> link = inspection;
    // The last result is the insert's, so the insert must remain the final statement of the batch.
    const auto takeID = [link](const auto& results) { link.lock()->setId(idText(results.back().lastInsertRowID)); };
    // A retry builds the batch anew, so the snapshots stored by then count towards the id.
    const auto retryLater = [link](const VZSQLError& error) {
        Database::current().noteUnwrittenRow(link.lock()->UID(), error.fault());
        Clock::current().callAfter(insertRetryDelay, {link, [link] { insertInspectionRow(link.lock()); }});
    };
    sqlRunner().executeModify(std::move(batch), {link, takeID}, {link, retryLater});
}

void InspectionDAO::loadRatedItems(Inspection& inspection, const QString& legacyInspectionID) const
{
    const QString locationID = inspection.serviceLocation()->id();
    inspection.setCustomRatingTemplates(getCustomRatingTemplates(locationID, inspection.jobTemplateIDs()));
    inspection.setCustomRatingTemplateMap(getCustomRatingMap(locationID, inspection.jobTemplateIDs()));
    inspection.setServiceList(getServicesByServiceLocation(inspection.jobTemplateIDs(), legacyInspectionID));
}

void InspectionDAO::loadFilterChoices(Inspection& inspection, const QString& ittID) const
{
    const auto& jobTemplateIDs = inspection.jobTemplateIDs();
    inspection.setAreas(afterAny(u"air.prompt.AnyAllArea"_s, getInspectionAreaTypes(jobTemplateIDs)));
    inspection.setSpecialistTypes(
        afterAny(u"air.prompt.AnyAllFunction"_s, getInspectionSpecialistTypes(jobTemplateIDs)));
    inspection.setFrequencies(afterAny(u"air.prompt.AnyAllFrequency"_s, getInspectionFrequencies(jobTemplateIDs)));

    const QString noSublocation = VZResourceManager::getString(u"prompt.NoneSublocation"_s);
    const QString noSection = VZResourceManager::getString(u"prompt.NoneSection"_s);
    const QString locationID = inspection.serviceLocation()->id();
    const auto sublocations = loadSublocationsForFilter(locationID, ittID);
    const auto sections = loadSectionsBySublocation(locationID, ittID);
    Map<List<Value>> sectionChoices;
    // Each sublocation gets a list under its id that begins with the text for no section, even
    // when no sections are stored for it.
    for (const auto& sublocation : sublocations)
        sectionChoices.insert(sublocation->id(), choicesOf(noSection, sections.value(sublocation->id())));
    inspection.setSublocations(choicesOf(noSublocation, sublocations));
    inspection.setSections(std::move(sectionChoices));
}

} // namespace vz
