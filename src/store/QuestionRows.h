#pragma once

#include "store/sql/SQLResult.h"

namespace vz {

class DynamicInspectionTemplate;

/// The stored questions of some templates, from the tables of inspections or from those of work orders. Questions and
/// choices come in the order in which they are shown, and their columns are named after their records' fields.
struct QuestionRows {
    /// With a further column `templateId`.
    SQLResult questions;
    SQLResult choices;
    /// `questionId`, `optionKey` and `optionValue`.
    SQLResult options;
};

/// Gives each template its questions, with their choices and options.
void fillQuestions(const RefList<DynamicInspectionTemplate>& templates, const QuestionRows& rows);

} // namespace vz
