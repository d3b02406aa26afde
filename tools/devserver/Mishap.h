#pragma once

#include "platform/Literals.h"
#include "platform/records/Value.h"

#include <chrono>
#include <limits>

namespace vz::dev {

/// What a test makes go wrong with the requests of one name:
///
///     server.arrange(u"loginUser"_s, {.kind = Mishap::Drop, .afterActing = true});
struct Mishap {
    enum Kind {
        Hold,       ///< Nothing happens until DevServer::release().
        Delay,      ///< Nothing happens until `delay` has passed on the current Clock.
        Drop,       ///< The connection is cut without an answer.
        Fault,      ///< A remoting fault with `faultText`; for a form, HTTP 500.
        HttpError,  ///< HTTP 500.
        Garble,     ///< HTTP 200 with a body that is neither AMF nor XML.
        Substitute, ///< `result` is the call's result, or as a text the body that answers a form.
        Flood,      ///< HTTP 200 in chunks without end, as fast as the client takes them, for `floodLength` bytes.
    };

    static constexpr int always = std::numeric_limits<int>::max();

    Kind kind = Hold;
    /// Whether the server does what was asked first. Otherwise it does so only once a hold or a delay has ended.
    bool afterActing = false;
    int skip = 0;  ///< So many requests pass untouched first.
    int times = 1; ///< So many are struck then.
    std::chrono::milliseconds delay{};
    QString faultText = u"Internal server error"_s;
    /// Far past any bound, so that only a client without one takes all of that.
    qint64 floodLength = qint64(1) << 30;
    Value result;
};

} // namespace vz::dev
