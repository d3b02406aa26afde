#pragma once

#include "devserver/data/Demo.h"
#include "model/questions/DynamicInspectionTemplate.h"

namespace vz::dev::demo {

struct QuestionRow {
    int type;
    QString prompt;
    QStringList choices;
    Map<QString> options;
    bool required = false;
};

/// The options of a text question and of a numeric one.
Map<QString> oneLine(int minLength, int maxLength);
Map<QString> between(int lowest, int highest, bool allowsFractions);

/// A custom-question template as a table gives it. The ids of questions and choices follow from the template's.
struct Questionnaire {
    Named named;
    QString heading;
    QList<QuestionRow> questions;
    bool isInternal = false;

    Ref<DynamicInspectionTemplate> toTemplate() const;
};

} // namespace vz::dev::demo
