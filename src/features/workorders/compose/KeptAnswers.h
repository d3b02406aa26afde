#pragma once

#include "model/questions/DynamicInspectionTemplate.h"

#include <map>

namespace vz {

/// Carries a form's answers over to the new records that each reload of its questions brings.
class KeptAnswers {
public:
    /// Gives each question the answer that it had when it was last shown. These are the questions shown from now on.
    void carryOverTo(const RefList<DynamicInspectionTemplate>& templates);

private:
    /// By template and question id.
    std::map<std::pair<QString, int>, Ref<DynamicQuestion>> m_lastShown;
};

} // namespace vz
