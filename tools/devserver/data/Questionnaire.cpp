/*
 * Turns questionnaire tables into template objects. toTemplate makes a question of each row and
 * has choicesOf make its possible answers, while oneLine and between supply the options that such
 * rows carry. Ids are derived from the parent's id and the position, so inserting or moving a row
 * changes the ids after it.
 */
#include "devserver/data/Questionnaire.h"

#include "devserver/data/DemoParts.h"

namespace vz::dev::demo {

namespace {

RefList<DynamicPossibleAnswer> choicesOf(const QuestionRow& row, const QString& questionID)
{
    RefList<DynamicPossibleAnswer> choices;
    for (const QString& prompt : row.choices) {
        const auto choice = make<DynamicPossibleAnswer>();
        // The size is read before the append: the first choice gets index 0 in its id but order
        // number 1.
        choice->setId(childID(questionID, choices.size()));
        choice->setQuestionId(questionID);
        choice->setPrompt(prompt);
        choice->setOrderId(QString::number(choices.size() + 1));
        choices.append(choice);
    }
    return choices;
}

} // namespace

Map<QString> oneLine(int minLength, int maxLength)
{
    return {{DynamicQuestion::OPTION_TYPE_TEXT_STYLE, "single"},
            {DynamicQuestion::OPTION_TYPE_TEXT_MIN, QString::number(minLength)},
            {DynamicQuestion::OPTION_TYPE_TEXT_MAX, QString::number(maxLength)}};
}

Map<QString> between(int lowest, int highest, bool allowsFractions)
{
    // The two entries for having a bound take a word of their own as value, whereas the one for
    // fractions takes "true" or "false".
    return {{DynamicQuestion::OPTION_TYPE_HAS_LOWER_BOUND, "lowerBounded"},
            {DynamicQuestion::OPTION_TYPE_LOWER_BOUND, QString::number(lowest)},
            {DynamicQuestion::OPTION_TYPE_HAS_UPPER_BOUND, "upperBounded"},
            {DynamicQuestion::OPTION_TYPE_UPPER_BOUND, QString::number(highest)},
            {DynamicQuestion::OPTION_TYPE_ALLOW_FLOATS, allowsFractions ? "true" : "false"}};
}

Ref<DynamicInspectionTemplate> Questionnaire::toTemplate() const
{
    const RefList<DynamicQuestion> records;
    for (const QuestionRow& row : questions) {
        // The text form is kept because the choices build their ids on it and refer back to it. It
        // must also fit an int, or toInt would give the question the id 0.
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
