/*
 * Checks the rules that a question's options put on its answer: which message a text is refused
 * with, which limits are announced beneath the prompt, and in which language. Each check builds
 * AnswerRules afresh from a sample question, so a change to the options or the locale is picked
 * up. The last test moves from single answers to whole forms.
 */
#include "features/questions/AnswerRules.h"

#include "model/VZResourceManager.h"
#include "support/Fixture.h"
#include "support/questions/SampleQuestions.h"

namespace vz::test {
namespace {

class AnswerRulesTest : public Fixture, protected SampleQuestions {};

TEST_F(AnswerRulesTest, RefuseATextForItsFirstFault)
{
    const struct {
        Ref<DynamicQuestion> question;
        const char* text;
        // An empty text stands for no fault.
        const char* fault;
    } cases[] = {
        {escort, "", ""},
        {escort, "Al", "Enter at least 3 characters."},
        {escort, "Al ", ""},
        {escort, "Twelve chars", ""},
        {escort, "Thirteen char", "Enter no more than 12 characters."},
        {dispensers, "", ""},
        {dispensers, "0", "This number is too small."},
        {dispensers, "1", ""},
        {dispensers, "10", ""},
        {dispensers, "11", "This number is too large."},
        {dispensers, "2.5", "Enter a whole number."},
        {temperature, "-.5", ""},
        {temperature, "5.", ""},
        {temperature, "-", "This is not a number."},
        {temperature, ".", "This is not a number."},
        {temperature, "1e3", "This is not a number."},
        {temperature, "0.0123456789", ""},
        {temperature, "0.01234567891", "Use no more than 10 decimal places."},
    };
    for (const auto& [question, text, fault] : cases)
        EXPECT_EQ(AnswerRules(*question).faultOf(QLatin1String(text)).toStdString(), fault) << text;
}

TEST_F(AnswerRulesTest, AnnounceOnlyTheLimitsThatAreInForce)
{
    EXPECT_EQ(AnswerRules(*escort).subPrompt(), u"At least 3 characters. No more than 12 characters."_s);
    EXPECT_EQ(AnswerRules(*remarks).subPrompt(), u"No more than 200 characters."_s);
    EXPECT_EQ(AnswerRules(*dispensers).subPrompt(), u"At least 1. Not greater than 10. Whole numbers only."_s);

    // Options can be present without setting a limit. With an empty text, a word or a negative
    // number as values, nothing is announced and -5 is accepted. The new options replace the old
    // ones, so the maximum of 200 is gone too.
    remarks->setOptions({{u"3"_s, u""_s}});
    temperature->setOptions({{u"7"_s, u"lowerBounded"_s}, {u"9"_s, u""_s}, {u"10"_s, u"-9"_s}});
    for (const auto& question : {remarks, temperature}) {
        EXPECT_TRUE(AnswerRules(*question).subPrompt().isEmpty());
        EXPECT_TRUE(AnswerRules(*question).faultOf(u"-5"_s).isEmpty());
    }
}

// An empty answer is never refused, so there is no fault for too few of a single character.
TEST_F(AnswerRulesTest, NameASingleCharacterInTheSingular)
{
    // Both limits are 1, so the two characters of "ab" are one too many.
    remarks->setOptions({{u"2"_s, u"1"_s}, {u"3"_s, u"1"_s}});
    const struct {
        QString language, subPrompt, tooLong;
    } cases[] = {
        {u"fr"_s, u"Au moins 1 caractère. Au plus 1 caractère."_s, u"Saisissez au plus 1 caractère."_s},
        {u"es"_s, u"Como mínimo 1 carácter. Como máximo 1 carácter."_s, u"Escriba como máximo 1 carácter."_s},
        {u"pt"_s, u"No mínimo 1 caractere. No máximo 1 caractere."_s, u"Digite no máximo 1 caractere."_s},
        {u"en-US"_s, u"At least 1 character. No more than 1 character."_s, u"Enter no more than 1 character."_s},
    };
    for (const auto& each : cases) {
        device.languageCode = each.language;
        // The locale follows the device's language only after this call, so it has to come before
        // the texts are asked for.
        VZResourceManager::updateLocale();
        EXPECT_EQ(AnswerRules(*remarks).subPrompt(), each.subPrompt);
        EXPECT_EQ(AnswerRules(*remarks).faultOf(u"ab"_s), each.tooLong);
    }
}

TEST_F(AnswerRulesTest, AcceptAFormWithItsRequiredAnswersAndNothingRefused)
{
    EXPECT_FALSE(areAnswersAcceptable(templates));
    answerMost();
    EXPECT_TRUE(areAnswersAcceptable(templates));
    // The flag alone turns the form down; the stored answer stays as it was.
    temperature->setIsValid(false);
    EXPECT_FALSE(areAnswersAcceptable(templates));
}

} // namespace
} // namespace vz::test
