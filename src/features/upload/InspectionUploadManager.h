#pragma once

#include "features/upload/UploadProgress.h"
#include "model/inspection/UploadStateType.h"
#include "platform/records/Value.h"
#include "platform/storage/StorageFault.h"

#include <QObject>

namespace vz {

class Inspection;

/// What a screen uploads through: it gets the user's choices, starts the run and passes on how that goes.
class InspectionUploadManager : public QObject {
    Q_OBJECT

public:
    /// Asks for the choices about unrated items that are missing, then uploads the inspection and the queue.
    void uploadFinishedInspection(Ref<Inspection> inspection);
    /// Uploads the queue alone.
    void uploadFinishedInspections();

    /// Answers needsUnratedSSA() or needsUnratedServices() with DEFAULT_RATING, NA_RATING or PARTIAL_INSPECTION.
    void setUnratedRating(int choice, bool isForSSA);
    void resetUnratedRatings();
    /// Before the user works on it again. Autosave passes over a queued inspection, so one that cannot be taken off the
    /// queue is closed instead, with the report `notWritten`.
    [[nodiscard]] bool resumeInspection();

    // The two ways on after the server has refused the new inspection.
    /// False when it could not be stored, and is therefore still in progress.
    [[nodiscard]] bool saveInspectionLocally();
    void discardInspection();

    const Ref<Inspection>& currentInspection() const { return m_inspection; }
    UploadStateType uploadState() const;
    /// Why the last `saveFailed` or `notWritten` could not store what it had to.
    StorageFault writeFault() const { return m_writeFault; }

signals:
    void needsUnratedSSA();
    void needsUnratedServices();
    void startingUpload();
    void progressEvent(vz::UploadProgress progress);

private:
    bool isUploading() const;
    void startUpload();
    void report(UploadProgress progress, StorageFault fault = StorageFault::Unknown);

    Ref<Inspection> m_inspection;
    bool m_hasStartedRun = false;
    StorageFault m_writeFault = StorageFault::Unknown;
};

} // namespace vz
