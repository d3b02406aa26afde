#pragma once

#include "features/upload/InspectionUploadManager.h"
#include "model/inspection/Inspection.h"
#include "session/AppData.h"
#include "support/server/RunningServer.h"
#include "support/store/StoreFixture.h"

namespace vz::test {

/// A signed-in user with a downloaded location, the development server, and a manager whose reports are kept.
class UploadFixture : public StoreFixture {
protected:
    UploadFixture();

    /// Becomes the inspection in progress: three services, the first with two tracking items, and nothing rated.
    Ref<Inspection> startInspection();
    /// The same with every item rated, `pictureCount` entries with a picture, and both signatures.
    Ref<Inspection> finishInspection(int pictureCount = 2);
    /// A finished one in the queue, completed later than the one before.
    Ref<Inspection> queueInspection(int pictureCount = 0);

    /// Each returns how the upload ended.
    UploadProgress upload(const Ref<Inspection>& inspection);
    UploadProgress uploadQueue();
    UploadProgress waitForEnding();

    /// UIDs, newest first.
    QStringList queued() const;
    QStringList saved() const;
    QStringList filesIn(const QString& folder) const;
    QList<dev::UploadedInspection>& uploaded() { return server.world().inspections; }

    RunningServer server;
    AppData data;
    InspectionUploadManager manager;
    QList<UploadProgress> reports;
};

} // namespace vz::test
