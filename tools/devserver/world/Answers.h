#pragma once

#include "devserver/world/WorkOrder.h"

namespace vz::dev {

/// Reads answers in upload form, leaving out the empty ones. Throws a BadRequest for a form that fits none of the
/// templates' questions, and for a required question without an answer.
Answers readAnswers(const QStringList& uploadForms, const RefList<DynamicInspectionTemplate>& templates);

/// Copies of the templates whose questions carry their `answers`.
RefList<DynamicInspectionTemplate> withAnswers(const RefList<DynamicInspectionTemplate>& templates,
                                               const Answers& answers);
/// The same without what has not been answered, as a thread entry shows it.
RefList<DynamicInspectionTemplate> answeredOf(const RefList<DynamicInspectionTemplate>& templates,
                                              const Answers& answers);

} // namespace vz::dev
