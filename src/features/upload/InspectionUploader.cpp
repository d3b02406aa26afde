/*
 * Posts the record of an inspection and passes on the server's answer, or a failure when the time
 * is up.
 */
#include "features/upload/InspectionUploader.h"

#include "features/upload/UploadRecord.h"
#include "model/Constants.h"

namespace vz {

// m_pictureUploader is built from the members, as the parameters have been moved from by then.
// m_inspection and m_user must therefore stay declared before it.
InspectionUploader::InspectionUploader(Ref<Inspection> inspection, Ref<const CurrentUser> user)
    : m_inspection(std::move(inspection)), m_user(std::move(user)), m_pictureUploader(m_inspection, m_user)
{}

void InspectionUploader::attemptInspectionUpload(Callback<const UploadAnswer&> answered)
{
    const QUrl url(Constants::HTTP_serverName() + "app/xml/XMLAction.do"_L1);
    const auto takeResponse = [this, answered](const XmlResponse& response) {
        m_timeout.stop();
        answered(UploadAnswer::of(response));
    };
    m_call = postForXml(formRequest(url, uploadRecord(*m_inspection, *m_user)), {this, takeResponse});
    // Each side shuts out the other: a response stops the timer, and the timeout aborts the call.
    m_timeout.start(uploadTimeout, [this, answered] {
        m_call.abort();
        answered({UploadAnswer::Verdict::Failed});
    });
}

} // namespace vz
