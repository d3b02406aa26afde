#pragma once

#include "platform/Literals.h"
#include "platform/records/Value.h"

#include <QString>

namespace vz {

/// Why a remote call has no result: the server's error message, or a failure on the way.
struct Fault {
    /// The texts of the faults that do not come from the server.
    static constexpr QLatin1StringView sendFailed = "send failed"_L1;
    static constexpr QLatin1StringView timedOut = "request timed out"_L1;
    static constexpr QLatin1StringView certificateRefused = "certificate not verified"_L1; ///< Nothing was sent.
    static constexpr QLatin1StringView badAnswer = "error"_L1; ///< An HTTP error, a redirect, or no valid AMF.

    QString text;
    QString code;
    QString detail;
    Value body; ///< Of the server's error message.
};

} // namespace vz
