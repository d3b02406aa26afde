/*
 * Keeps the latest progress that the manager reported and announces each change, so that the
 * message is worked out afresh.
 */
#include "features/upload/QueueUpload.h"

#include "features/upload/UploadMessages.h"

namespace vz {

QueueUpload::QueueUpload()
{
    connect(&m_manager, &InspectionUploadManager::progressEvent, this, &QueueUpload::show);
}

QString QueueUpload::message() const
{
    return messageFor(m_progress, m_manager.writeFault());
}

void QueueUpload::show(UploadProgress progress)
{
    m_progress = progress;
    emit changed();
}

} // namespace vz
