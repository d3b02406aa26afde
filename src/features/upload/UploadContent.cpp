/*
 * Gathers what an inspection has to send: its details, numbered, and its signatures as drawings.
 * The check for files to send uses the same functions as the upload, so the two agree.
 */
#include "features/upload/UploadContent.h"

#include "store/pictures/PictureUtils.h"

#include <QFileInfo>

#include <algorithm>

namespace vz {

namespace {

std::optional<SignatureDrawing> signatureOf(const std::optional<SignatureDrawing>& sprite, const QString& strokeText)
{
    // The stroke text is read only when there is no sprite; a sprite without a size does not fall
    // back on it.
    SignatureDrawing drawing = sprite ? *sprite : SignatureDrawing::fromStrokeText(strokeText);
    // A drawing of 0 by 40 counts as no signature.
    if (drawing.size.width() >= 1 && drawing.size.height() >= 1)
        return drawing;
    return std::nullopt;
}

} // namespace

bool NumberedDetail::hasPictureFile() const
{
    const QString file = PictureUtils::resolvePicturePath(detail->imageURL());
    return !file.isNull() && QFileInfo::exists(file);
}

// Numbers run from 1 through the whole inspection, the service's own details before those of its
// tracking items. A service with 2 details and an item with 1 takes 1 to 3, and the next service
// starts at 4. Details without a picture are counted too, so the numbers do not shift when files
// are deleted after their upload.
std::vector<NumberedDetail> numberedDetails(const Inspection& inspection)
{
    std::vector<NumberedDetail> details;
    for (const auto& service : inspection.serviceList().all()) {
        for (const auto& detail : service->details().all())
            details.push_back({int(details.size()) + 1, service, nullptr, detail});
        for (const auto& item : service->trackingItems().all()) {
            for (const auto& detail : item->details().all())
                details.push_back({int(details.size()) + 1, service, item, detail});
        }
    }
    return details;
}

std::optional<SignatureDrawing> verivezevSignatureOf(const Inspection& inspection)
{
    return signatureOf(inspection.verivezevSignatureSprite, inspection.verivezevSignaturePaths());
}

std::optional<SignatureDrawing> clientSignatureOf(const Inspection& inspection)
{
    return signatureOf(inspection.clientSignatureSprite, inspection.clientSignaturePaths());
}

bool hasFilesToSend(const Inspection& inspection)
{
    const auto details = numberedDetails(inspection);
    return std::ranges::any_of(details, &NumberedDetail::hasPictureFile) || verivezevSignatureOf(inspection)
           || clientSignatureOf(inspection);
}

} // namespace vz
