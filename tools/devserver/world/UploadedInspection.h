#pragma once

#include "devserver/http/Form.h"
#include "platform/records/Value.h"

namespace vz::dev {

/// One rating entry of a service or, with a `trackingItemID`, of a tracking item. What was not sent is absent.
struct UploadedDetail {
    QString jobTemplateServiceID;
    QString trackingItemID;
    QString sublocationID;
    QString sectionID;
    QString ratingID;
    QString notes;
    int pictureID = 0; ///< The file id of its picture; 0 when it has none.
};

/// An inspection as its latest record describes it, with the files that have arrived for it.
struct UploadedInspection {
    static constexpr int verivezevSignatureID = 1;
    static constexpr int clientSignatureID = 2;

    QString id;
    QString uid;
    QString serviceLocationID;
    QString uploadedByID;
    QString confirmedByID; ///< The client's person who signed it off with the right password.
    QDateTime completedDate;
    QList<UploadedDetail> details;
    Map<QString> answers; ///< In their storage form, by question id.
    Map<QString> fields;  ///< The whole record but for its credentials.

    QMap<int, UploadedFile> pictures; ///< By file id, as the signatures are.
    QMap<int, UploadedFile> signatures;
    int timesReceived = 0;

    bool isPartial() const;
    bool isExternal() const;
    /// Whether every picture and signature that the record announces has arrived.
    bool isComplete() const;
};

} // namespace vz::dev
