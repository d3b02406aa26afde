#pragma once

#include "features/upload/InspectionPictureUploader.h"
#include "features/upload/UploadAnswer.h"
#include "platform/device/Timer.h"

namespace vz {

/// One attempt to send one inspection: its record, then its files. Destroying it ends the attempt without a word.
class InspectionUploader : public QObject {
public:
    InspectionUploader(Ref<Inspection> inspection, Ref<const CurrentUser> user);

    const Ref<Inspection>& inspection() const { return m_inspection; }

    /// Sends the record. `answered` is called once, and later.
    void attemptInspectionUpload(Callback<const UploadAnswer&> answered);

    /// For when the inspection has the server's id.
    InspectionPictureUploader& pictureUploader() { return m_pictureUploader; }

private:
    Ref<Inspection> m_inspection;
    Ref<const CurrentUser> m_user;
    InspectionPictureUploader m_pictureUploader;
    HttpCall m_call;
    Timer m_timeout;
};

} // namespace vz
