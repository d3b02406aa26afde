/*
 * Builds a fixed set of questions and groups them into two templates. The helpers fill in the
 * parts that questions share, and choice() builds on typed() to add numbered possible answers. The
 * members and the templates are made from the same questions, so a test can reach a question by
 * name. answerMost() then fills them in the form in which answers are stored, with choices given
 * by id.
 */
#include "support/questions/SampleQuestions.h"

namespace vz::test {
namespace {

using Question = DynamicQuestion;

Ref<Question> typed(int type, const QString& prompt, const Map<QString>& options = {})
{
    auto question = make<Question>();
    question->setType(type);
    question->setPrompt(prompt);
    question->setOptions(options);
    return question;
}

Ref<Question> choice(int type, const QString& prompt, const QStringList& choices)
{
    RefList<DynamicPossibleAnswer> possibleAnswers;
    for (const QString& text : choices) {
        possibleAnswers.append(make<DynamicPossibleAnswer>());
        // The id is the size after appending, so three choices get "1", "2" and "3" in the order
        // given. answerMost() relies on this.
        possibleAnswers.last()->setId(QString::number(possibleAnswers.size()));
        possibleAnswers.last()->setPrompt(text);
    }
    auto question = typed(type, prompt);
    question->setPossibleAnswers(possibleAnswers);
    return question;
}

Ref<DynamicInspectionTemplate> templateOf(const QString& heading, const RefList<Question>& questions)
{
    auto questionTemplate = make<DynamicInspectionTemplate>();
    questionTemplate->setHeadingText(heading);
    questionTemplate->setQuestions(questions);
    return questionTemplate;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. `templates` has to
// stay declared last, since it takes the questions made before it.
SampleQuestions::SampleQuestions()
    : escort(typed(Question::QUESTION_TYPE_TEXT, u"Who showed you around?"_s,
                   {{u"2"_s, u"3"_s}, {u"3"_s, u"12"_s}, {u"4"_s, u"single"_s}})),
      remarks(typed(Question::QUESTION_TYPE_TEXT, u"Remarks"_s, {{u"2"_s, u"0"_s}, {u"3"_s, u"200"_s}})),
      exits(choice(Question::QUESTION_TYPE_RADIO, u"Are all emergency exits clear and marked with a lit sign?"_s,
                   {u"Yes"_s, u"No"_s, u"Some of them could not be reached during this visit"_s})),
      supplies(choice(Question::QUESTION_TYPE_CHECKBOX, u"Which supplies are running low?"_s,
                      {u"Soap"_s, u"Paper towels"_s, u"Bin liners"_s})),
      shift(choice(Question::QUESTION_TYPE_DROPDOWN, u"Shift"_s, {u"Morning"_s, u"Evening"_s, u"Night"_s})),
      floor(choice(Question::QUESTION_TYPE_SELECTION, u"Floor covering"_s, {u"Carpet"_s, u"Tile"_s, u"Wood"_s})),
      dispensers(typed(Question::QUESTION_TYPE_NUMERIC, u"Dispensers in working order"_s,
                       {{u"7"_s, u"lowerBounded"_s},
                        {u"8"_s, u"upperBounded"_s},
                        {u"9"_s, u"1"_s},
                        {u"10"_s, u"10.0"_s},
                        {u"11"_s, u"false"_s}})),
      temperature(typed(Question::QUESTION_TYPE_NUMERIC, u"Freezer temperature"_s)),
      templates{templateOf(u"Site\nsafety"_s, {escort, remarks, exits}),
                templateOf(u"Supplies"_s, {supplies, shift, floor, dispensers, temperature})}
{
    escort->setRequired(true);
    exits->setRequired(true);
}

void SampleQuestions::answerMost()
{
    escort->setAnswer(u"Dana Reyes"_s);
    // Choices are answered by id, not by text: "2" is "No".
    exits->setAnswer(u"2"_s);
    // Several choices are joined by commas, here "Bin liners" and "Soap", and not in the order of
    // the list.
    supplies->setAnswer(u"3,1"_s);
    // The id "2" is "Evening", and the "3" below is "Wood".
    shift->setAnswer(u"2"_s);
    floor->setAnswer(u"3"_s);
    // Here the text is the number itself, within the bounds of 1 and 10, and not an id.
    dispensers->setAnswer(u"8"_s);
    temperature->setAnswer(u"-18.5"_s);
}

} // namespace vz::test
