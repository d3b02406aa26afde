#include "features/upload/UploadAnswer.h"

#include "platform/Literals.h"
#include "platform/records/Conversions.h"

namespace vz {

UploadAnswer UploadAnswer::of(const XmlResponse& response)
{
    const bool isBlank = response.error == HttpError::Malformed && response.body.trimmed().isEmpty();
    if (!response.succeeded() && !isBlank)
        return {Verdict::Failed};
    if (response.root.name == "xml_error"_L1)
        return {Verdict::InvalidUser};
    if (response.root.name == "FAILURE"_L1)
        return {Verdict::Refused};
    return {Verdict::Accepted, response.root.child(u"inspectionID").text};
}

bool isValidInspectionID(const QString& id)
{
    return leadingInteger(id).value_or(0) > 0;
}

} // namespace vz
