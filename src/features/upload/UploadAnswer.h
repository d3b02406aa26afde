#pragma once

#include "platform/http/Form.h"

namespace vz {

/// What came of sending an inspection's record.
struct UploadAnswer {
    enum class Verdict {
        Failed,      ///< No usable answer. The server may have the record all the same.
        InvalidUser, ///< The server no longer accepts the user's credential.
        Refused,     ///< The user lacks the permission.
        Accepted,
    };

    Verdict verdict = Verdict::Failed;
    QString inspectionID; ///< As the server wrote it; it need not be valid.

    static UploadAnswer of(const XmlResponse& response);
};

/// Whether the text starts with a whole number above 0.
bool isValidInspectionID(const QString& id);

} // namespace vz
