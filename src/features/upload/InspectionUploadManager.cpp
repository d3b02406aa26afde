/*
 * Takes an inspection from the user's choices to an upload run. uploadFinishedInspection() signals
 * a missing choice and stops; setUnratedRating() stores the answer and calls it again, until
 * nothing is missing and startUpload() hands over to UploadRun. The run reports back through
 * report(), which settles m_inspection and m_hasStartedRun before it passes the progress on.
 */
#include "features/upload/InspectionUploadManager.h"

#include "features/upload/UnratedChoice.h"
#include "features/upload/UploadRun.h"
#include "model/Constants.h"
#include "platform/device/Clock.h"
#include "session/AppData.h"
#include "store/InspectionDAO.h"

namespace vz {

using enum UploadProgress;

void InspectionUploadManager::uploadFinishedInspection(Ref<Inspection> inspection)
{
    if (isUploading())
        return;
    m_inspection = std::move(inspection);
    if (!m_inspection)
        return report(noCurrentInspection);

    switch (missingUnratedChoice(*m_inspection)) {
    case UnratedChoice::RequiredRatings:
        return emit needsUnratedSSA();
    case UnratedChoice::Services:
        return emit needsUnratedServices();
    case UnratedChoice::None:
        return startUpload();
    }
}

void InspectionUploadManager::uploadFinishedInspections()
{
    if (isUploading())
        return;
    // Without a user the call ends without a report.
    if (!AppData::getInstance().currentUser())
        return;
    if (UploadRun::current())
        return report(otherUploadsInProgress);
    // Set before the start, so that an ending reported during startQueue() can clear it again.
    m_hasStartedRun = true;
    UploadRun::startQueue({this, &InspectionUploadManager::report});
}

// An unknown choice changes nothing and starts nothing. The check for missing choices runs again
// after each answer, so NA_RATING for the SSA services can be followed by the question about the
// other services.
void InspectionUploadManager::setUnratedRating(int choice, bool isForSSA)
{
    if (!m_inspection || isUploading())
        return;

    if (choice == Constants::PARTIAL_INSPECTION)
        m_inspection->setPartial(true);
    else if (choice != Constants::NA_RATING && choice != Constants::DEFAULT_RATING)
        return;
    else if (isForSSA)
        m_inspection->setAllUnratedSSAServicesRating(choice);
    else
        m_inspection->setAllUnratedServicesRating(choice);
    uploadFinishedInspection(m_inspection);
}

void InspectionUploadManager::resetUnratedRatings()
{
    if (!m_inspection || isUploading())
        return;
    // 0 stands for no answer yet, which lets missingUnratedChoice() ask again.
    m_inspection->setAllUnratedSSAServicesRating(0);
    m_inspection->setAllUnratedServicesRating(0);
    m_inspection->setPartial(false);
}

bool InspectionUploadManager::resumeInspection()
{
    const InspectionDAO dao;
    if (!m_inspection || dao.isFinishedOrDeleted(*m_inspection) == false)
        return true;
    const Stored stored = dao.saveInspection(m_inspection);
    if (stored)
        return true;
    // Closing needs the inspection, and report() may let go of it, so the report comes second.
    closeIfCurrent(*m_inspection);
    report(notWritten, stored.fault());
    return false;
}

bool InspectionUploadManager::saveInspectionLocally()
{
    if (!m_inspection)
        return true;
    if (const Stored stored = InspectionDAO().saveInspection(m_inspection, true); !stored) {
        m_writeFault = stored.fault();
        return false;
    }
    // The exchanged reference lives to the end of the statement, so the inspection is still there
    // while it is closed, though m_inspection is already null.
    closeIfCurrent(*std::exchange(m_inspection, nullptr));
    InspectionDAO().cleanUpDB();
    return true;
}

void InspectionUploadManager::discardInspection()
{
    if (!m_inspection || isUploading())
        return;
    InspectionDAO().deleteSavedInspection(*m_inspection);
    closeIfCurrent(*std::exchange(m_inspection, nullptr));
}

UploadStateType InspectionUploadManager::uploadState() const
{
    const UploadRun* run = UploadRun::current();
    return run ? run->state() : UploadStateType::NO_CONNECTION;
}

bool InspectionUploadManager::isUploading() const
{
    // The flag alone would outlast a run that ended without a report, and the run alone could have
    // been started elsewhere.
    return m_hasStartedRun && UploadRun::current(); // A logout ends a run without a report.
}

void InspectionUploadManager::startUpload()
{
    emit startingUpload();
    // A date from an earlier attempt is kept.
    if (!m_inspection->completedDate().isValid())
        m_inspection->setCompletedDate(Clock::current().now());

    // An inspection that a run is already sending is only reported. During any other run it is
    // stored on the device, and it stays with the manager only if that fails.
    if (UploadRun::isSending(m_inspection->id())) {
        report(otherUploadsInProgress);
    } else if (UploadRun::current()) {
        report(saveInspectionLocally() ? otherUploadsInProgress : saveFailed, m_writeFault);
    } else {
        m_hasStartedRun = true;
        UploadRun::startWith(m_inspection, {this, &InspectionUploadManager::report});
    }
}

void InspectionUploadManager::report(UploadProgress progress, StorageFault fault)
{
    m_writeFault = fault;
    if (isEnding(progress)) {
        m_hasStartedRun = false;
        // Any other ending has closed the inspection, and what closing leaves of it must never be saved.
        if (progress != userPermissionsChangedNewUpload && progress != saveFailed)
            m_inspection = nullptr;
    }
    // Comes last, so that a receiver that calls back finds the state already settled.
    emit progressEvent(progress);
}

} // namespace vz
