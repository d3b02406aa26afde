#include "devserver/data/Questionnaire.h"

#include "devserver/data/DemoParts.h"

namespace vz::dev::demo {

namespace {

RefList<DynamicPossibleAnswer> choicesOf(const QuestionRow& row, const QString& questionID)
{
    RefList<DynamicPossibleAnswer> choices;
    for (const QString& prompt : row.choices) {
        const auto choice = make<DynamicPossibleAnswer>();
        choice->setId(childID(questionID, choices.size()));
        choice->setQuestionId(questionID);
        choice->setPrompt(prompt);
        choice->setOrderId(QString::number(choices.size() + 1));
        choices.append(choice);
    }
    return choices;
}

} // namespace

Ref<DynamicInspectionTemplate> Questionnaire::toTemplate() const
{
    const RefList<DynamicQuestion> records;
    for (const QuestionRow& row : questions) {
        const QString id = childID(named.id, records.size(), 2);
        const auto question = make<DynamicQuestion>();
        question->setId(id.toInt());
        question->setType(row.type);
        question->setPrompt(row.prompt);
        question->setOrderID(records.size() + 1);
        question->setRequired(row.required);
        question->setOptions(row.options);
        question->setPossibleAnswers(choicesOf(row, id));
        records.append(question);
    }

    auto result = makeNamed<DynamicInspectionTemplate>(named);
    result->setHeadingText(heading);
    result->setIsInternal(isInternal);
    result->setDefaultOrderID(named.id);
    result->setQuestions(records);
    return result;
}

} // namespace vz::dev::demo
