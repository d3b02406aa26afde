#pragma once

#include "features/upload/InspectionUploader.h"
#include "features/upload/UploadProgress.h"
#include "model/inspection/UploadStateType.h"
#include "platform/storage/StorageFault.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace vz {

/// Sends the inspection just finished, if there is one, and then the user's queue, oldest first.
///
/// There is one run at a time. It outlives whoever started it and works on records of its own, so the user may leave
/// and start another inspection. An inspection is queued in the store for as long as it is on its way, so a run may
/// stop anywhere: at a failure, at a logout, or with the process.
class UploadRun final : public QObject {
    Q_OBJECT

public:
    /// Null when nothing is being uploaded.
    static UploadRun* current();

    // Both need a signed-in user and no current run. The observer may hear the first of it before they return.
    // The observer hears the storage fault with `saveFailed` and `notWritten`.
    static void startWith(const Ref<Inspection>& finished, Callback<UploadProgress, StorageFault> observer);
    static void startQueue(Callback<UploadProgress, StorageFault> observer);

    /// Whether the stored inspection with this id is on its way, and must be neither opened nor deleted.
    static bool isSending(const QString& inspectionID);

    UploadStateType state() const { return m_state; }

private:
    UploadRun(UploadStateType state, Callback<UploadProgress, StorageFault> observer);

    bool isNew() const { return m_state == UploadStateType::UPLOAD_NEW; }
    void stopUnlessSameUser();

    void sendRecord(Ref<Inspection> inspection);
    void takeAnswer(const UploadAnswer& answer);
    void sendFiles(const QString& answeredID);
    void removeUploaded();
    void sendNextQueued();
    void passOver(UploadProgress reason, StorageFault fault = StorageFault::Unknown);

    void endWithFiles(FileFailure failure);
    void endWithLogout();
    void endRefused();
    void endUnsaved(StorageFault fault);
    void endQueued(UploadProgress whenNew, UploadProgress whenOld);
    void end(UploadProgress outcome, StorageFault fault = StorageFault::Unknown);
    void tell(UploadProgress progress) const { m_observer(progress, StorageFault::Unknown); }

    Ref<CurrentUser> m_user;
    Callback<UploadProgress, StorageFault> m_observer;
    UploadStateType m_state;
    Ref<Inspection> m_inspection;
    std::unique_ptr<InspectionUploader> m_uploader;
    std::optional<std::vector<Ref<Inspection>>> m_queue; ///< Newest first; read once.
    UploadProgress m_queueOutcome = UploadProgress::uploadComplete;
    StorageFault m_queueFault = StorageFault::Unknown;
};

/// Ends the inspection in progress if it is this one, or the one that this is a copy of.
void closeIfCurrent(const Inspection& inspection);

} // namespace vz
