/*
 * Checks how a question turns its answer into three forms: the text for upload, the text for
 * display and the form for storage. The helpers build a question with id 12 and the answers given
 * to it. Each conversion replaces the answer in place, so the tests read the same answer() before
 * and after it, and the type of the question decides what comes out.
 */
#include "model/questions/DynamicQuestion.h"
#include "support/Fixture.h"

namespace vz::test {
namespace {

using enum DynamicQuestion::QuestionType;

Ref<DynamicQuestion> question(int type, const QString& answer = u""_s)
{
    auto question = make<DynamicQuestion>();
    question->setId(12);
    question->setType(type);
    question->setAnswer(answer);
    return question;
}

Ref<DynamicAnswer> answer(const QString& id, const QString& prompt, const QString& text = {})
{
    auto answer = make<DynamicAnswer>();
    answer->setSelectedID(id);
    answer->setSelectedPrompt(prompt);
    answer->setAnswerText(text);
    return answer;
}

TEST(AnAnswer, IsUploadedAfterItsQuestionsIdAndMarkedWhenTyped)
{
    // A typed answer gets an l before the id, and just one comma is taken off its end, so
    // "Clean,," keeps the other.
    EXPECT_EQ(question(QUESTION_TYPE_TEXT, u"Clean,,"_s)->getAnswerFormattedForUpload(), u"l12:Clean,"_s);
    EXPECT_EQ(question(QUESTION_TYPE_NUMERIC, u"3.5"_s)->getAnswerFormattedForUpload(), u"l12:3.5"_s);
    EXPECT_EQ(question(QUESTION_TYPE_CHECKBOX, u"4,7"_s)->getAnswerFormattedForUpload(), u"12:4,7"_s);

    // The {} here is a null string, unlike the helper's default, yet the answer must read back as
    // not null.
    const auto unanswered = question(QUESTION_TYPE_RADIO, {});
    EXPECT_EQ(unanswered->getAnswerFormattedForUpload(), u"12:"_s);
    EXPECT_FALSE(unanswered->answer().isNull());
}

TEST(AnAnswer, FromTheServerIsShownByItsPromptsAndStoredByTheTypeOfItsQuestion)
{
    const RefList<DynamicAnswer> answers{answer(u"4"_s, u"Other"_s, u"see notes"_s), answer(u"5"_s, u""_s),
                                         answer(u"7"_s, {}, u"dusty "_s)};
    // A checkbox stores all ids, a radio or selection only the first, and a number the text of the
    // first answer.
    const std::pair<int, QString> storageForms[] = {{QUESTION_TYPE_CHECKBOX, u"4,5,7"_s},
                                                    {QUESTION_TYPE_RADIO, u"4"_s},
                                                    {QUESTION_TYPE_SELECTION, u"4"_s},
                                                    {QUESTION_TYPE_NUMERIC, u"see notes"_s}};
    for (const auto& [type, stored] : storageForms) {
        const auto asked = question(type);
        asked->setAnswers(answers);
        // Answer 5 has neither prompt nor text and so adds no line; "dusty " has no prompt and
        // loses its trailing space.
        EXPECT_EQ(asked->answer(), u"Other - see notes\ndusty"_s);
        asked->convertAnswersForDatabase();
        EXPECT_EQ(asked->answer(), stored);
    }
}

TEST(AnAnswer, InStorageFormIsShownByTheChoicesThatStillExist)
{
    const auto ticked = question(QUESTION_TYPE_CHECKBOX, u"7,9,4"_s);
    const auto choice = [](int id, const QString& prompt) {
        return Object::create({{u"id"_s, id}, {u"prompt"_s, prompt}});
    };
    // Choice 9 is no longer offered and drops out. The order follows the stored 7,9,4 and not the
    // list of choices.
    ticked->setFieldValue(u"possibleAnswers", List<Value>{choice(4, u"Mop"_s), choice(7, u"Broom"_s)});
    ticked->convertAnswersForDatabase();
    ticked->convertAnswersForDisplay();
    EXPECT_EQ(ticked->answer(), u"Broom\nMop"_s);

    // Without choices a typed "4" is the answer itself and stays, while for a radio it is an id
    // that nothing can name.
    for (const auto& [type, shown] : {std::pair(QUESTION_TYPE_TEXT, u"4"_s), {QUESTION_TYPE_RADIO, u""_s}}) {
        const auto withoutChoices = question(type, u"4"_s);
        withoutChoices->convertAnswersForDisplay();
        EXPECT_EQ(withoutChoices->answer(), shown);
    }
}

} // namespace
} // namespace vz::test
