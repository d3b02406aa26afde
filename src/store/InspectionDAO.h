#pragma once

#include "store/BaseDAO.h"

#include <functional>
#include <optional>

namespace vz {

class CurrentUser;
class CustomRating;
class CustomRatingTemplate;
class DynamicInspectionTemplate;
class DynamicQuestion;
class Inspection;
class InspectionTemplateType;
class JobTemplate;
class JobTemplateService;
class PastInspection;
class PastInspectionDetail;
class SSATemplate;
class SubLocation;
class SubLocationSection;
class SubLocationTemplate;

/// Inspections and the templates that they are built from.
///
/// An inspection that is not yet uploaded is a snapshot, which holds all its content, and a few rows that list it. The
/// id of a deleted inspection is given out again, so only the UID tells whose a row or a snapshot is.
class InspectionDAO : public BaseDAO {
public:
    // Inspections in progress.

    /// Its id arrives later, but it can be saved, given pictures and deleted at once. An absent id list stands for the
    /// location's own templates; a template type replaces both lists.
    Ref<Inspection> createNewInspection(const Ref<ServiceLocation>& sl, const CurrentUser& inspectedBy,
                                        const List<QString>& jobTemplateIDs = nullptr,
                                        const List<QString>& customQuestionTemplateIDs = nullptr,
                                        const QString& ittID = {}) const;
    /// Null when it is deleted, was never saved or its snapshot is damaged or gone.
    Ref<Inspection> loadInspection(const QString& inspectionID) const;
    /// Whether a listed inspection has nothing left to load: no snapshot, and no rows of the earlier tables.
    bool isLost(const QString& inspectionID) const;
    /// Files it as queued for upload when `finished`, else as saved for later. The result tells whether it is durably
    /// stored, and if not why: keep the inspection when it is not. A failed save spoils no earlier one, and a deleted
    /// inspection never comes back. Without an id, this first waits for the queued writes, whose handlers run
    /// meanwhile.
    [[nodiscard]] Stored saveInspection(Ref<Inspection> inspection, bool finished = false,
                                        bool keepStatus = false) const;
    /// The same, for a caller that reads the pictures of its committed entries itself: `pictures` gives them once the
    /// snapshot is made, as addPicturesOf() gives them for each of its services in turn, and the file of any that is
    /// missing goes at the next purge. Without it the store reads them, before the snapshot.
    [[nodiscard]] Stored saveInspection(Ref<Inspection> inspection, const std::function<QStringList()>& pictures) const;
    /// Adds to `paths` the pictures of the committed entries of `service` and its tracking items, as a save reads them.
    /// It makes no list of entries that is there already, nor takes a reference to any record, so it may run on another
    /// thread beside one that only reads them.
    static void addPicturesOf(const JobTemplateService& service, QStringList& paths);
    /// Whether it has been queued for upload or deleted, so that there is no work in it left to save. Nothing when the
    /// store cannot tell: then neither answer is safe to act on.
    std::optional<bool> isFinishedOrDeleted(const Inspection& inspection) const;
    /// Keeps the picture file for as long as the inspection is stored.
    void saveInspectionPicture(const Inspection& inspection, const QString& picturePath) const;

    // The person's own inspections and those at the person's locations, newest first, with only id, UID, completion
    // date and the id and name of the location. The finished ones include the unconfirmed.
    RefList<Inspection> loadUnfinishedInspectionList(const QString& personID) const;
    RefList<Inspection> loadFinishedInspectionList(const QString& personID) const;
    RefList<Inspection> loadUnconfirmedInspectionList(const QString& personID) const;

    // Each removes the whole inspection, whichever list it stands in, and calls back unless that failed. Pass the
    // record where you have it: it needs no id yet, and cannot be mistaken for a later inspection with its id.
    void deleteSavedInspection(const Inspection& inspection, Callback<> callback = {}) const;
    void deleteSavedInspection(const QString& inspectionID, Callback<> callback = {}) const;
    void deleteNotUploadedInspection(const QString& inspectionID, Callback<> callback = {}) const;
    void deleteNotConfirmedInspection(const QString& inspectionID, Callback<> callback = {}) const;

    /// Removes the snapshots that deletes have left behind, and then the records of them. No other snapshot goes, and
    /// none of an inspection that is listed. Every start does it, as does the clean-up.
    static void removeSnapshotsOfDeletes();

    // Legacy inspections, which older stores hold in tables instead of a snapshot.
    int getLegacyInspectionCount() const;
    /// Gives each its snapshot; one that cannot be saved stays as it is.
    void updateLegacyInspections() const;
    List<QString> getJobTemplateIdsByInspectionID(const QString& inspectionID) const;
    List<QString> getDynamicInspectionTemplateIDsByInspectionID(const QString& serviceLocationID,
                                                                const QString& inspectionID) const;
    RefList<DynamicInspectionTemplate> getDynamicInspectionTemplatesByInspectionID(const QString& serviceLocationID,
                                                                                   const QString& inspectionID) const;

    // Saving a template replaces all that is stored below it.
    void saveJobTemplates(Batch& batch, const RefList<JobTemplate>& templates) const;
    void saveCustomRatingTemplates(Batch& batch, const RefList<CustomRatingTemplate>& templates) const;
    void saveDynamicInspectionTemplates(Batch& batch, const RefList<DynamicInspectionTemplate>& templates) const;
    void saveSSATemplates(Batch& batch, const RefList<SSATemplate>& templates) const;
    void saveSublocationTemplates(Batch& batch, const RefList<SubLocationTemplate>& templates) const;
    void saveInspectionTemplateTypes(Batch& batch, const RefList<InspectionTemplateType>& types) const;

    // These link every location afresh to the templates of its template types, where it has no link of its own.
    void saveITTJobTemplateSLAssignment(Batch& batch) const;
    void saveITTDynamicInspectionTemplateSLAssignment(Batch& batch) const;
    void saveITTSSATemplateSLAssignment(Batch& batch) const;

    // Job templates. The first two list the location's own, not those of its template types.
    List<QString> getJobTemplateIdsByServiceLocationID(const QString& serviceLocationID) const;
    RefList<JobTemplate> getJobTemplatesByServiceLocationID(const QString& serviceLocationID) const;
    /// The services with their tracking items, by name; with the id of a legacy inspection also with its entries.
    RefList<JobTemplateService> getServicesByServiceLocation(const List<QString>& jobTemplateIDs,
                                                             const QString& inspectionID = {}) const;
    List<QString> getInspectionAreaTypes(const List<QString>& jobTemplateIDs) const;
    List<QString> getInspectionFrequencies(const List<QString>& jobTemplateIDs) const;
    List<QString> getInspectionSpecialistTypes(const List<QString>& jobTemplateIDs) const;

    // The rating scales of those job templates that the location has, each with the not-applicable rating.
    /// Without a location, every stored scale.
    Map<RefList<CustomRating>> getCustomRatingMap(const QString& serviceLocationID = {},
                                                  const List<QString>& jobTemplateIDs = nullptr) const;
    Map<Ref<CustomRatingTemplate>> getCustomRatingTemplateMap(const QString& serviceLocationID,
                                                              const List<QString>& jobTemplateIDs) const;
    RefList<CustomRatingTemplate> getCustomRatingTemplates(const QString& serviceLocationID,
                                                           const List<QString>& jobTemplateIDs) const;

    // Custom questions, in the location's order. Without ids, the location's own templates.
    List<QString> getDynamicInspectionTemplateIDsByServiceLocationID(const QString& serviceLocationID) const;
    RefList<DynamicInspectionTemplate>
    getDynamicInspectionTemplatesByServiceLocationID(const QString& serviceLocationID,
                                                     const List<QString>& templateIDs = nullptr) const;

    /// The location's own required ratings that need no other job templates than these, and those of the type.
    RefList<SSATemplate> loadSSATemplatesByServiceLocationID(const QString& serviceLocationID,
                                                             const List<QString>& jobTemplateIDs,
                                                             const QString& ittID = {}) const;

    // The places of the location, and those at which the type requires ratings, by name.
    RefList<SubLocation> loadSublocationsForFilter(const QString& serviceLocationID, const QString& ittID = {}) const;
    RefList<SubLocationSection> loadSectionsForFilter(const QString& serviceLocationID, const QString& sublocationID,
                                                      const QString& ittID = {}) const;

    // Inspection template types. They are listed with only their id and name.
    RefList<InspectionTemplateType> getInspectionTemplateTypesByServiceLocation(const QString& serviceLocationID) const;
    List<QString> getInspectionTemplateTypeJobTemplateIDs(const QString& ittID) const;
    List<QString> getInspectionTemplateTypeCustomQuestionIDs(const QString& ittID) const;

    // Past inspections, as downloaded from the server.

    /// Replaces the record's picture bytes by the paths of new files. `loaded` says that its lines and questions have
    /// just been downloaded; without it, a record that has none keeps those that are stored.
    void savePastInspection(const Ref<PastInspection>& inspection, bool loaded = false, Callback<> success = {},
                            Callback<> failure = {}) const;
    /// Removes all others of the location, with their lines and questions.
    void removeOldPastInspections(const QString& slID, const QString& keepIDsCSV) const;
    /// Newest first.
    RefList<PastInspection> loadPastInspectionsByServiceLocationID(const QString& slID, bool withDetails = false,
                                                                   bool withCustomQuestions = false) const;
    /// With its lines and questions; null when it is not stored.
    Ref<PastInspection> loadPastInspection(const QString& pastInspectionID) const;
    RefList<PastInspectionDetail> loadPastInspectionDetails(const QString& pastInspectionID) const;
    RefList<DynamicInspectionTemplate>
    loadPastInspectionDynamicInspectionTemplates(const QString& pastInspectionID) const;
    RefList<DynamicQuestion> loadPastInspectionDynamicInspectionQuestions(const QString& templateID,
                                                                          const QString& pastInspectionID) const;

private:
    using ServicesByID = QHash<QString, Ref<JobTemplateService>>;

    static void insertInspectionRow(const Ref<Inspection>& inspection);
    Stored saveInspection(Ref<Inspection> inspection, std::function<QStringList()> pictures, bool finished,
                          bool keepStatus) const;
    static QString awaitInspectionID(const Inspection& inspection);
    static void deleteInspection(const QString& inspectionID, const QString& UID, Callback<> callback);

    Ref<Inspection> loadLegacyInspection(const QString& inspectionID) const;
    void loadLegacyDetails(const ServicesByID& services, const QString& inspectionID) const;

    void loadRatedItems(Inspection& inspection, const QString& legacyInspectionID = {}) const;
    void loadFilterChoices(Inspection& inspection, const QString& ittID) const;
    void getTrackingItemsForServices(const ServicesByID& services) const;
    void loadQuestions(const RefList<DynamicInspectionTemplate>& templates) const;
    QHash<QString, RefList<SubLocationSection>> loadSectionsBySublocation(const QString& serviceLocationID,
                                                                          const QString& ittID) const;
};

} // namespace vz
