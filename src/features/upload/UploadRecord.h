#pragma once

#include "platform/http/Form.h"

namespace vz {

class CurrentUser;
class Inspection;

/// The form that takes an inspection to the server. Its files follow separately.
FormFields uploadRecord(const Inspection& inspection, const CurrentUser& user);

} // namespace vz
