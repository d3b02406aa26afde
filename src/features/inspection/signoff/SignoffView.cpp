/*
 * Writes what the user enters on the tab straight into the inspection and signals the change. Each
 * signature is stored twice, as a drawing and as stroke text, and initialization restores a
 * missing drawing from the text.
 */
#include "features/inspection/signoff/SignoffView.h"

#include "features/inspection/Endings.h"
#include "platform/Digest.h"
#include "shell/InspectionEvents.h"

namespace vz {
namespace {

// An empty pad gives no value, so a stored drawing is removed rather than replaced by a blank one.
std::optional<SignatureDrawing> drawingOn(const SignaturePad& pad)
{
    return pad.hasSignature() ? std::optional(pad.signature()) : std::nullopt;
}

} // namespace

void SignoffView::setFirstName(const QString& name)
{
    inspection().signoffName()->setFirstName(name);
    emit confirmationChanged();
}

void SignoffView::setLastName(const QString& name)
{
    inspection().signoffName()->setLastName(name);
    emit confirmationChanged();
}

void SignoffView::setUserName(const QString& name)
{
    inspection().setSignoffUserName(name);
    emit confirmationChanged();
}

void SignoffView::setPassword(const QString& password)
{
    // Empty input is stored as empty, since the digest of an empty string is not empty and would
    // make hasPassword true.
    inspection().setSignoffPassword(password.isEmpty() ? u""_s : md5Hex(password));
    emit confirmationChanged();
}

void SignoffView::takeClientSignature(SignaturePad* pad)
{
    inspection().clientSignatureSprite = drawingOn(*pad);
    // The text is null for an empty pad, in step with the missing drawing. The signal follows only
    // when both are stored.
    inspection().setClientSignaturePaths(pad->signaturePaths());
    emit signaturesChanged();
}

void SignoffView::takeVerivezevSignature(SignaturePad* pad)
{
    inspection().verivezevSignatureSprite = drawingOn(*pad);
    inspection().setVerivezevSignaturePaths(pad->signaturePaths());
    emit signaturesChanged();
}

void SignoffView::saveAndComplete()
{
    completeInspection(*this);
}

void SignoffView::initialize()
{
    // Null text means that there is no signature to restore, and an existing drawing is kept as it
    // is.
    if (!inspection().clientSignatureSprite && !clientSignaturePaths().isNull())
        inspection().createClientSignatureSpriteFromPaths();
    if (!inspection().verivezevSignatureSprite && !verivezevSignaturePaths().isNull())
        inspection().createVerivezevSignatureSpriteFromPaths();
}

void SignoffView::activate()
{
    dispatch(ShowTabBar{});
}

} // namespace vz
