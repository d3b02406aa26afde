/*
 * Builds the texts that tell the user what could not be stored and why. The three public wrappers
 * pick a pair of text keys, and notStoredText() chooses between them by the fault.
 */
#include "shell/NotStoredTexts.h"

#include "platform/Literals.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {

QString causeKeyOf(StorageFault fault)
{
    switch (fault) {
    case StorageFault::InUse:
        return u"air.error.WriteRefusedInUse"_s;
    case StorageFault::ReadOnly:
        return u"air.error.WriteRefusedReadOnly"_s;
    case StorageFault::NotAFolder:
        return u"air.error.WriteRefusedNotAFolder"_s;
    case StorageFault::OutOfMemory:
        return u"air.error.WriteRefusedOutOfMemory"_s;
    // OutOfSpace does not get here from notStoredText(), which answers it first. The others have
    // no sentence of their own and share the one for an unknown cause.
    case StorageFault::OutOfSpace:
    case StorageFault::NotOwnersAlone:
    case StorageFault::Damaged:
    case StorageFault::Unknown:
        break;
    }
    return u"air.error.WriteRefusedUnknown"_s;
}

} // namespace

QString notStoredText(StorageFault fault, const QString& whenOutOfSpace, const QString& whatFailed)
{
    if (fault == StorageFault::OutOfSpace)
        return Texts::get(whenOutOfSpace);
    // For ReadOnly, inspectionNotSavedText() gives the InspectionNotSaved text, a space, and the
    // WriteRefusedReadOnly text.
    return Texts::get(whatFailed) + u' ' + Texts::get(causeKeyOf(fault));
}

QString inspectionNotSavedText(StorageFault fault)
{
    return notStoredText(fault, u"air.error.InspectionInProgressNotSaved"_s, u"air.error.InspectionNotSaved"_s);
}

QString inspectionStillUnsavedText(StorageFault fault)
{
    return notStoredText(fault, u"air.error.InspectionNotSavedAtLogout"_s, u"air.error.InspectionNotSavedYet"_s);
}

QString pictureNotStoredText(StorageFault fault)
{
    return notStoredText(fault, u"air.error.PictureNotStored"_s, u"air.error.PictureNotSaved"_s);
}

} // namespace vz
