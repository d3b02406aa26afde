#pragma once

namespace vz {

/// What a criterion of the service filter, or an entry of the services search, is about.
enum class FilterResultType { SUBLOCATION = 1, SECTION, AREA, FREQUENCY, FUNCTION, SERVICE, RATING };

} // namespace vz
