/*
 * Drives an upload as a chain of callbacks: the record is sent, the answer judged, the files
 * follow, the stored inspection is deleted, and the next one in the queue goes the same way until
 * none is left or an ending stops the run. The state tells a new inspection from a queued one and
 * so picks what the observer hears. NO_CONNECTION marks a run that is over, though its object may
 * live on for a while.
 */
#include "features/upload/UploadRun.h"

#include "features/upload/UnratedChoice.h"
#include "features/upload/UploadMessages.h"
#include "model/people/CurrentUser.h"
#include "platform/records/DeepCopy.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "store/InspectionDAO.h"
#include "store/sql/Database.h"

namespace vz {

using enum UploadProgress;

namespace {

Stored storeAsQueued(const Ref<Inspection>& inspection)
{
    return InspectionDAO().saveInspection(inspection, true);
}

/// Takes it off the queue, so that it can be opened and is autosaved. Should that fail it stays queued.
Stored listAsSaved(const Ref<Inspection>& inspection)
{
    return InspectionDAO().saveInspection(inspection, false);
}

} // namespace

void closeIfCurrent(const Inspection& inspection)
{
    AppData& data = AppData::getInstance();
    // The UIDs are compared and not the pointers, since the run may hold a deep copy of the
    // inspection in progress.
    if (data.currentInspection() && data.currentInspection()->UID() == inspection.UID())
        data.clearInspection();
}

// AppData is the parent, so it owns the run, and current() finds the run among its children. The
// user is kept from the start, so that a later change can be compared with it.
UploadRun::UploadRun(UploadStateType state, Callback<UploadProgress, StorageFault> observer)
    : QObject(&AppData::getInstance()), m_user(AppData::getInstance().currentUser()), m_observer(std::move(observer)),
      m_state(state)
{
    connect(&AppData::getInstance(), &AppData::currentUserChanged, this, &UploadRun::stopUnlessSameUser);
}

UploadRun* UploadRun::current()
{
    // A run that has ended stays a child until it is deleted, so its state must be checked as
    // well.
    for (UploadRun* run : AppData::getInstance().findChildren<UploadRun*>(Qt::FindDirectChildrenOnly)) {
        if (run->m_state != UploadStateType::NO_CONNECTION)
            return run;
    }
    return nullptr;
}

bool UploadRun::isSending(const QString& inspectionID)
{
    const UploadRun* run = current();
    // A run for the queue has no inspection until its first record is sent.
    return run && run->m_inspection && run->m_inspection->id() == inspectionID;
}

void UploadRun::startWith(const Ref<Inspection>& finished, Callback<UploadProgress, StorageFault> observer)
{
    auto* run = new UploadRun(UploadStateType::UPLOAD_NEW, std::move(observer));
    // Stored before anything is sent, so that a crash leaves it in the queue. The run then sends a
    // deep copy, which changes to the caller's inspection do not reach. If storing fails, the
    // observer hears so before this returns.
    if (const Stored stored = storeAsQueued(finished))
        run->sendRecord(deepCopy(finished));
    else
        run->end(saveFailed, stored.fault());
}

void UploadRun::startQueue(Callback<UploadProgress, StorageFault> observer)
{
    auto* run = new UploadRun(UploadStateType::UPLOAD_OLD, std::move(observer));
    Database::current().sqlRunner().whenIdle({run, &UploadRun::sendNextQueued});
}

void UploadRun::stopUnlessSameUser()
{
    const auto user = AppData::getInstance().currentUser();
    // A change that leaves the same person signed in does not disturb the run.
    if (user && user->personID() == m_user->personID())
        return;
    // Set before the deletion, so that a sendNextQueued still waiting for the database returns at
    // once. The observer is told nothing.
    m_state = UploadStateType::NO_CONNECTION;
    m_uploader.reset();
    deleteLater();
}

void UploadRun::sendRecord(Ref<Inspection> inspection)
{
    m_inspection = std::move(inspection);
    m_uploader = std::make_unique<InspectionUploader>(m_inspection, m_user);
    m_uploader->attemptInspectionUpload({this, &UploadRun::takeAnswer});
    tell(isNew() ? uploadingNew : uploadingFinished);
}

void UploadRun::takeAnswer(const UploadAnswer& answer)
{
    switch (answer.verdict) {
    case UploadAnswer::Verdict::Failed:
        return endQueued(uploadFailed, failureUploadingFinishedUnfinished);
    case UploadAnswer::Verdict::Untrusted:
        return endQueued(certificateNotVerified, certificateNotVerified);
    case UploadAnswer::Verdict::InvalidUser:
        return endWithLogout();
    case UploadAnswer::Verdict::Refused:
        return endRefused();
    case UploadAnswer::Verdict::Accepted:
        return sendFiles(answer.inspectionID);
    }
}

void UploadRun::sendFiles(const QString& answeredID)
{
    // A valid remote id from an earlier run is kept, and the answered one is then not looked at.
    if (!isValidInspectionID(m_inspection->remoteId())) {
        if (!isValidInspectionID(answeredID))
            return endQueued(invalidID, invalidID);
        // Files are deleted as they arrive, so the id under which the server has them goes on the disk first. The
        // server knows the record again by its UID and answers with the same id, so on a full disk, where only the
        // upload frees space, the files go without it: after a crash the next run sends the record again.
        m_inspection->setRemoteId(answeredID);
        if (const Stored stored = storeAsQueued(m_inspection); !stored && stored.fault() != StorageFault::OutOfSpace)
            return endUnsaved(stored.fault());
    }

    tell(isNew() ? uploadingPictures : uploadingFinishedUnconfirmed);
    m_uploader->pictureUploader().uploadInspectionPicturesSignatures({this, &UploadRun::removeUploaded},
                                                                     {this, &UploadRun::endWithFiles});
}

void UploadRun::removeUploaded()
{
    closeIfCurrent(*m_inspection);
    InspectionDAO().deleteSavedInspection(*m_inspection);
    // The queue is read only when the database is idle, after the deletion just asked for.
    Database::current().sqlRunner().whenIdle({this, &UploadRun::sendNextQueued});
    tell(isNew() ? uploadCompleteUploadingFinished : uploadingFinishedUnconfirmed);
}

void UploadRun::sendNextQueued()
{
    if (m_state == UploadStateType::NO_CONNECTION)
        return;
    // From here on isNew() is false, so later steps and endings are reported as those of a queued
    // inspection.
    m_state = UploadStateType::UPLOAD_OLD;

    const InspectionDAO dao;
    if (!m_queue) {
        m_queue.emplace();
        for (const auto& entry : dao.loadFinishedInspectionList(m_user->personID())) {
            // The inspection just sent is left out by its UID, in case the store still lists it.
            if (!m_inspection || entry->UID() != m_inspection->UID())
                m_queue->push_back(entry);
        }
    }

    while (!m_queue->empty()) {
        // The list is newest first, so taking from the back sends the oldest first: C, B, A goes
        // out as A, B, C.
        const Ref<Inspection> entry = m_queue->back();
        m_queue->pop_back();
        const auto isEntry = [&](const Ref<Inspection>& other) { return other->UID() == entry->UID(); };
        if (!dao.loadFinishedInspectionList(m_user->personID()).find(isEntry))
            continue; // The user has deleted it meanwhile.

        const Ref<Inspection> inspection = dao.loadInspection(entry->id());
        if (!inspection) {
            // Passing over does not end the run. The reason is kept for the report, and the loop
            // goes on.
            passOver(dao.isLost(entry->id()) ? lostInspection : unreadableInspection);
        } else if (missingUnratedChoice(*inspection) != UnratedChoice::None) {
            const Stored stored = listAsSaved(inspection);
            passOver(stored ? unratedChoiceMissing : notWritten, stored ? StorageFault::Unknown : stored.fault());
        } else {
            // The rest of the queue waits in m_queue until removeUploaded brings the run back
            // here.
            return sendRecord(inspection);
        }
    }
    dao.cleanUpDB();
    end(m_queueOutcome, m_queueFault);
}

/// The report at the end names one of them: an inspection that the user must finish again before any other.
void UploadRun::passOver(UploadProgress reason, StorageFault fault)
{
    // Otherwise the latest reason replaces the one before: lostInspection, unratedChoiceMissing,
    // unreadableInspection in turn report unratedChoiceMissing.
    if (m_queueOutcome == unratedChoiceMissing)
        return;
    m_queueOutcome = reason;
    m_queueFault = fault;
}

void UploadRun::endWithFiles(FileFailure failure)
{
    switch (failure) {
    case FileFailure::NotReceived:
        return endQueued(pictureUploadFailed, failureUploadingFinishedUnfinished);
    case FileFailure::Untrusted:
        return endQueued(certificateNotVerified, certificateNotVerified);
    case FileFailure::NotWritten:
        closeIfCurrent(*m_inspection);
        InspectionDAO().cleanUpDB();
        // Ends directly and not through endQueued, which has no way to pass on the fault.
        return end(notWritten, m_uploader->pictureUploader().writeFault());
    }
}

void UploadRun::endWithLogout()
{
    // The run ends first, so the observer has heard the outcome before the logout is put to the
    // user.
    endQueued(invalidUser, invalidUser);
    app().confirmLogout(messageFor(invalidUser));
}

void UploadRun::endRefused()
{
    if (isNew())
        listAsSaved(m_inspection);
    end(isNew() ? userPermissionsChangedNewUpload : userPermissionsChanged);
}

void UploadRun::endUnsaved(StorageFault fault)
{
    // The id did not reach the disk, so it is taken back in memory too.
    m_inspection->setRemoteId({});
    if (isNew())
        std::ignore = listAsSaved(m_inspection);
    end(isNew() ? saveFailed : notWritten, fault);
}

// The first outcome is for a new inspection, the second for one from the queue. isNew() must be
// read before end() resets the state.
void UploadRun::endQueued(UploadProgress whenNew, UploadProgress whenOld)
{
    closeIfCurrent(*m_inspection);
    InspectionDAO().cleanUpDB();
    end(isNew() ? whenNew : whenOld);
}

void UploadRun::end(UploadProgress outcome, StorageFault fault)
{
    // Reset before the observer is called, so that current() no longer finds this run and the
    // observer may start another.
    m_state = UploadStateType::NO_CONNECTION;
    if (m_uploader)
        m_uploader->pictureUploader().whenIdle({this, &QObject::deleteLater});
    else
        deleteLater();
    m_observer(outcome, fault);
}

} // namespace vz
