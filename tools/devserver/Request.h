#pragma once

#include "devserver/http/Form.h"
#include "platform/records/Value.h"

#include <vector>

namespace vz::dev {

/// A request as the server has understood it: a remote call, or a form sent to a path.
struct Request {
    QString name;        ///< The operation, or the path below the base URL.
    QString destination; ///< Absent for a form.
    std::vector<Value> arguments;
    Form form;
};

/// Thrown by a service for a request that a correct client may send but that cannot be fulfilled. The caller gets a
/// fault with this text, or this HTTP status.
struct Refusal {
    QString text;
    int httpStatus = 403;
};

/// Thrown for a request that no correct client sends. It is answered like a Refusal, and the server reports it.
struct BadRequest {
    QString text;
    int httpStatus = 400;
};

} // namespace vz::dev
