#pragma once

#include "model/questions/DynamicInspectionTemplate.h"

namespace vz::test {

/// Two templates with one unanswered question of every kind. The possible answers of each have the ids 1, 2 and 3.
struct SampleQuestions {
    SampleQuestions();

    /// Gives all but `remarks` an answer, in storage form.
    void answerMost();

    Ref<DynamicQuestion> escort;      ///< Required; one line of 3 to 12 characters.
    Ref<DynamicQuestion> remarks;     ///< Several lines of at most 200 characters.
    Ref<DynamicQuestion> exits;       ///< Required; radio buttons.
    Ref<DynamicQuestion> supplies;    ///< Check boxes.
    Ref<DynamicQuestion> shift;       ///< A drop-down.
    Ref<DynamicQuestion> floor;       ///< A selection.
    Ref<DynamicQuestion> dispensers;  ///< A whole number from 1 to 10.
    Ref<DynamicQuestion> temperature; ///< Any number.
    RefList<DynamicInspectionTemplate> templates;
};

} // namespace vz::test
