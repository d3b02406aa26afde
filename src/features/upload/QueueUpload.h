/*
 * Derives all that is shown from the latest progress, which is why a single signal serves all the
 * properties.
 */
#pragma once

#include "features/upload/InspectionUploadManager.h"

#include <QtQml/qqmlregistration.h>

namespace vz {

/// What InspectionUploadDialog shows while it uploads the queue of finished inspections, and afterwards.
class QueueUpload : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasEnded READ hasEnded NOTIFY changed)
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
public:
    QueueUpload();

    // Sets back only what is shown; an upload that is running goes on.
    Q_INVOKABLE void reset() { show(UploadProgress::uploadingFinished); }
    // The old progress stays until the first report, and without a user none comes.
    Q_INVOKABLE void start() { m_manager.uploadFinishedInspections(); }

    bool hasEnded() const { return isEnding(m_progress); }
    bool hasFailed() const { return hasEnded() && m_progress != UploadProgress::uploadComplete; }
    QString message() const;

signals:
    void changed();

private:
    void show(UploadProgress progress);

    InspectionUploadManager m_manager;
    UploadProgress m_progress = UploadProgress::uploadingFinished;
};

} // namespace vz
