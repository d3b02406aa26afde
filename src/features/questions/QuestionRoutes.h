#pragma once

#include "model/questions/DynamicInspectionTemplate.h"
#include "ui/navigation/Route.h"

namespace vz::routes {

/// The questions of the current inspection of AppData.
inline constexpr Route<> customQuestions{"CustomQuestionsScreen"};
/// The answers must be in display form.
inline constexpr Route<RefList<DynamicInspectionTemplate>> viewOnlyCustomQuestions{"ViewOnlyCustomQuestionsScreen"};

} // namespace vz::routes
