#include "features/upload/UploadAnswer.h"

#include "platform/Literals.h"
#include "platform/records/Conversions.h"

namespace vz {

UploadAnswer UploadAnswer::of(const XmlResponse& response)
{
    if (response.error == HttpError::Certificate)
        return {Verdict::Untrusted};
    // An answer too large to read has no status.
    const bool isBlank =
        response.error == HttpError::Malformed && response.status != 0 && response.body.trimmed().isEmpty();
    // A page of a captive portal or a proxy is no answer of the server's, which never saw the record.
    const bool isPage = response.root.name.compare("html"_L1, Qt::CaseInsensitive) == 0;
    if ((!response.succeeded() && !isBlank) || isPage)
        return {Verdict::Failed};
    if (response.root.name == "xml_error"_L1)
        return {Verdict::InvalidUser};
    if (response.root.name == "FAILURE"_L1)
        return {Verdict::Refused};
    return {Verdict::Accepted, response.root.child(u"inspectionID").text};
}

bool isStoredFile(const HttpResponse& response)
{
    const XmlResponse answer = xmlResponseOf(response);
    return answer.succeeded() && answer.root.name == "SUCCESS"_L1;
}

bool isValidInspectionID(const QString& id)
{
    return leadingInteger(id).value_or(0) > 0;
}

} // namespace vz
