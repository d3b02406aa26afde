/*
 * Joins three flat sets of rows in memory: choices and options are grouped by question id, each
 * question takes its groups, and the questions are then filed by template, with the order of the
 * rows kept.
 */
#include "store/QuestionRows.h"

#include "model/questions/DynamicInspectionTemplate.h"

namespace vz {

void fillQuestions(const RefList<DynamicInspectionTemplate>& templates, const QuestionRows& rows)
{
    QHash<int, QList<Ref<DynamicPossibleAnswer>>> choices;
    for (const Row& row : rows.choices)
        choices[row.integer("questionId")].append(row.record<DynamicPossibleAnswer>());

    QHash<int, Map<QString>> options;
    for (const Row& row : rows.options)
        options[row.integer("questionId")].insert(row.text("optionKey"), row.text("optionValue"));

    QHash<QString, RefList<DynamicQuestion>> questions;
    for (const Row& row : rows.questions) {
        const auto question = row.record<DynamicQuestion>();
        question->setPossibleAnswers(RefList<DynamicPossibleAnswer>::from(choices.value(question->id())));
        question->setOptions(options.value(question->id()));
        questions[row.text("templateId")].append(question);
    }

    // A template without question rows is given a default list, which replaces what it held.
    for (const auto& questionTemplate : templates)
        questionTemplate->setQuestions(questions.value(questionTemplate->id()));
}

} // namespace vz
