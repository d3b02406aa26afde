#pragma once

#include "model/inspection/Inspection.h"

#include <optional>
#include <vector>

// What the record and the files of an upload must agree on.
namespace vz {

/// A committed entry under the number by which the server pairs it with its picture.
struct NumberedDetail {
    int number;
    Ref<JobTemplateService> service;
    Ref<TrackingItem> trackingItem; ///< Null for an entry of the service itself.
    Ref<InspectionDetail> detail;

    QString fileID() const { return QString::number(-number); }
    /// False once the server has received the picture, since it is then deleted.
    bool hasPictureFile() const;
};

/// From 1: the entries of each service, then those of its tracking items, whatever the filter shows.
std::vector<NumberedDetail> numberedDetails(const Inspection& inspection);

// The signature that will be sent: the drawing in memory or else the stroke text's, provided that it has an area.
std::optional<SignatureDrawing> verivezevSignatureOf(const Inspection& inspection);
std::optional<SignatureDrawing> clientSignatureOf(const Inspection& inspection);

/// Whether an upload of the inspection has a picture or a signature to send.
bool hasFilesToSend(const Inspection& inspection);

} // namespace vz
