/*
 * Turns a step or an ending of an upload into the text that the user reads. For the two endings
 * that come from a failed write, the storage fault has a say in the wording through notStoredText;
 * the other values each have one fixed key, which Texts resolves.
 */
#include "features/upload/UploadMessages.h"

#include "platform/Literals.h"
#include "shell/NotStoredTexts.h"
#include "ui/theme/Texts.h"

#include <QMap>

namespace vz {

// The fault counts for saveFailed and notWritten alone and is ignored with the rest.
QString messageFor(UploadProgress progress, StorageFault fault)
{
    using enum UploadProgress;
    if (progress == saveFailed)
        return notStoredText(fault, u"air.error.InspectionNotStoredForUpload"_s, u"air.error.InspectionNotQueued"_s);
    if (progress == notWritten)
        return notStoredText(fault, u"air.error.UploadOutOfSpace"_s, u"air.error.UploadStoppedUnwritten"_s);
    // Built once, at the first call that gets past the two write failures, which is why those have
    // no entry. The lookup of a value without an entry yields an empty key, so a new
    // UploadProgress needs a line here or a branch above.
    static const QMap<UploadProgress, QString> keys{
        {uploadingNew, u"air.prompt.UploadingInspection"_s},
        {uploadingPictures, u"air.prompt.UploadingPictures"_s},
        {uploadCompleteUploadingFinished, u"air.prompt.UploadingFinishedUnconfirmed"_s},
        {uploadingFinished, u"air.prompt.UploadingFinishedUnconfirmed"_s},
        {uploadingFinishedUnconfirmed, u"air.prompt.UploadingFinishedUnconfirmed"_s},
        {uploadComplete, u"air.prompt.UploadComplete"_s},
        {noCurrentInspection, u"air.prompt.NoCurrentInspection"_s},
        {invalidUser, u"air.error.UserInformationChanged"_s},
        {userPermissionsChanged, u"air.prompt.NoAdvancedInspectionPermissions"_s},
        {userPermissionsChangedNewUpload, u"air.prompt.NoAdvancedInspectionPermissions"_s},
        {unreadableInspection, u"air.error.QueuedInspectionUnreadable"_s},
        {lostInspection, u"air.error.QueuedInspectionLost"_s},
        {unratedChoiceMissing, u"air.error.QueuedInspectionHasUnratedItems"_s},
        {otherUploadsInProgress, u"air.prompt.OtherUploads"_s},
        {invalidID, u"air.prompt.InvalidID"_s},
        {uploadFailed, u"air.prompt.UploadFailed"_s},
        {pictureUploadFailed, u"air.prompt.PictureUploadFailed"_s},
        {failureUploadingFinishedUnfinished, u"air.prompt.FailureUploadingFinishedUnfinished"_s},
        {certificateNotVerified, u"air.error.UploadCertificateNotVerified"_s},
    };
    return Texts::get(keys[progress]);
}

} // namespace vz
