#pragma once

#include "platform/http/Form.h"

namespace vz {

/// What came of sending an inspection's record.
struct UploadAnswer {
    enum class Verdict {
        Failed,      ///< No usable answer. The server may have the record all the same.
        Untrusted,   ///< The server's certificate could not be verified, so nothing was sent.
        InvalidUser, ///< The server no longer accepts the user's credential.
        Refused,     ///< The user lacks the permission.
        Accepted,
    };

    Verdict verdict = Verdict::Failed;
    QString inspectionID; ///< As the server wrote it; it need not be valid.

    static UploadAnswer of(const XmlResponse& response);
};

/// Whether the server has stored a file that was posted to it. Only its own answer says so: a page that a captive
/// portal or a proxy answers in its place means that the file went nowhere.
bool isStoredFile(const HttpResponse& response);

/// Whether the text starts with a whole number above 0.
bool isValidInspectionID(const QString& id);

} // namespace vz
