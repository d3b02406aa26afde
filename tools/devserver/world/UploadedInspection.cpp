/*
 * Judges an uploaded inspection by its record's text fields and the files held beside it. Nothing
 * is cached, so an answer changes as soon as a field or a file does.
 */
#include "devserver/world/UploadedInspection.h"

#include "model/Constants.h"
#include "platform/Literals.h"

#include <algorithm>

namespace vz::dev {

bool UploadedInspection::isPartial() const
{
    return fields.value(u"partial"_s) == "true"_L1;
}

bool UploadedInspection::isExternal() const
{
    return fields.value(u"typeid"_s) != Constants::INSPECTION_TYPE_INTERNAL;
}

bool UploadedInspection::isComplete() const
{
    // An absent flag reads as an empty string, so that signature is not waited for.
    const auto lacksSignature = [this](const QString& flag, int fileID) {
        return fields.value(flag) == "true"_L1 && !signatures.contains(fileID);
    };
    const auto lacksPicture = [this](const UploadedDetail& detail) {
        return detail.pictureID != 0 && !pictures.contains(detail.pictureID);
    };
    return !lacksSignature(u"hasVerivezevSignature"_s, verivezevSignatureID)
           && !lacksSignature(u"hasClientSignature"_s, clientSignatureID)
           && std::ranges::none_of(details, lacksPicture);
}

} // namespace vz::dev
