/*
 * Turns the string options of a text or numeric question into limits, words those limits for the
 * prompt, and checks typed text against them. The constructor reads the options once; subPrompt()
 * and faultOf() then work from the stored limits alone. faultOf() returns the wording of the first
 * rule that is broken, so an empty string means that the text passes. The free functions at the
 * end check no text themselves: they go by the answer and the validity that each question already
 * holds.
 */
#include "features/questions/AnswerRules.h"

#include "model/VZResourceManager.h"
#include "platform/records/Conversions.h"

#include <QRegularExpression>

#include <algorithm>

namespace vz {
namespace {

constexpr int maximumDecimals = 10;

// Zero stands for no limit, so an option without an integer and a negative one both set none. The
// clamp comes before the cast, so a number too large for int becomes the largest int.
int lengthOf(const QString& option)
{
    return int(std::clamp<qint64>(leadingInteger(option).value_or(0), 0, std::numeric_limits<int>::max()));
}

// A blank option or one that gives NaN leaves that side open, so the comparisons in
// numberFaultOf() never meet a NaN bound.
std::optional<double> boundOf(const QString& option)
{
    const double bound = numberOf(option);
    return option.trimmed().isEmpty() || std::isnan(bound) ? std::nullopt : std::optional(bound);
}

QString textWith(const QString& key, double number)
{
    return VZResourceManager::getString(key, {shortestDecimal(number)});
}

/// The text of `oneKey` for a single character, else that of `key`.
QString charactersText(const QString& key, const QString& oneKey, int count)
{
    return textWith(count == 1 ? oneKey : key, count);
}

} // namespace

// A question of another type keeps the default limits, so faultOf() passes whatever text it gets.
AnswerRules::AnswerRules(const DynamicQuestion& question)
    : m_numeric(question.type() == DynamicQuestion::QUESTION_TYPE_NUMERIC)
{
    const Map<QString> options = question.options();
    if (question.type() == DynamicQuestion::QUESTION_TYPE_TEXT) {
        m_singleLine = options[DynamicQuestion::OPTION_TYPE_TEXT_STYLE] == "single"_L1;
        m_minimumLength = lengthOf(options[DynamicQuestion::OPTION_TYPE_TEXT_MIN]);
        m_maximumLength = lengthOf(options[DynamicQuestion::OPTION_TYPE_TEXT_MAX]);
    } else if (m_numeric) {
        // The bound counts only while its switch option holds this exact word; a number without it
        // is ignored.
        if (options[DynamicQuestion::OPTION_TYPE_HAS_LOWER_BOUND] == "lowerBounded"_L1)
            m_lowerBound = boundOf(options[DynamicQuestion::OPTION_TYPE_LOWER_BOUND]);
        if (options[DynamicQuestion::OPTION_TYPE_HAS_UPPER_BOUND] == "upperBounded"_L1)
            m_upperBound = boundOf(options[DynamicQuestion::OPTION_TYPE_UPPER_BOUND]);
        // Only the exact text "false" asks for a whole number, so decimals are allowed when the
        // option is absent.
        m_wholeNumber = options[DynamicQuestion::OPTION_TYPE_ALLOW_FLOATS] == "false"_L1;
    }
}

QString AnswerRules::subPrompt() const
{
    QStringList sentences;
    if (m_minimumLength > 0)
        sentences << charactersText(u"air.prompt.atLeastCharacters"_s, u"air.prompt.atLeastOneCharacter"_s,
                                    m_minimumLength);
    if (m_maximumLength > 0)
        sentences << charactersText(u"air.prompt.noMoreThanCharacters"_s, u"air.prompt.noMoreThanOneCharacter"_s,
                                    m_maximumLength);
    if (m_lowerBound)
        sentences << textWith(u"air.prompt.AtLeast"_s, *m_lowerBound);
    if (m_upperBound)
        sentences << textWith(u"air.prompt.NotGreaterThan"_s, *m_upperBound);
    if (m_wholeNumber)
        sentences << VZResourceManager::getString(u"air.prompt.WholeNumber"_s);
    return sentences.join(u' ');
}

QString AnswerRules::faultOf(const QString& text) const
{
    if (text.isEmpty())
        return {};
    return m_numeric ? numberFaultOf(text) : lengthFaultOf(text);
}

QString AnswerRules::lengthFaultOf(const QString& text) const
{
    // size() counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as two.
    if (m_maximumLength > 0 && text.size() > m_maximumLength)
        return charactersText(u"air.error.maxLength"_s, u"air.error.maxLengthOne"_s, m_maximumLength);
    if (text.size() < m_minimumLength)
        return textWith(u"air.error.minLength"_s, m_minimumLength); // Never 1: an empty answer is not refused.
    return {};
}

// The order of the tests decides which fault is told: with whole numbers only and a lower bound of
// 5, "2.5" is reported as not whole, not as too small.
QString AnswerRules::numberFaultOf(const QString& text) const
{
    // This shuts out forms such as "1e5" and "+3", whatever numberOf() makes of them. All digits
    // are optional, so "-" and "." match too, and only the NaN test can refuse them.
    static const QRegularExpression decimal(uR"(^\s*-?\d*(?:\.(\d*))?\s*$)"_s);
    const QRegularExpressionMatch match = decimal.match(text);
    const double number = numberOf(text);
    if (!match.hasMatch() || std::isnan(number))
        return VZResourceManager::getString(u"air.error.NumberNotRecognized"_s);
    // The value is compared, not the spelling, so "2.0" passes as whole.
    if (m_wholeNumber && number != std::trunc(number))
        return VZResourceManager::getString(u"air.error.ValueMustBeAWholeNumber"_s);
    if (m_lowerBound && number < *m_lowerBound)
        return VZResourceManager::getString(u"air.error.numberTooSmall"_s);
    if (m_upperBound && number > *m_upperBound)
        return VZResourceManager::getString(u"air.error.numberTooLarge"_s);
    // The group holds the digits after the point as typed, so trailing zeros count:
    // "1.50000000000" has 11 and is refused. Without a point the length is 0.
    if (match.capturedLength(1) > maximumDecimals)
        return textWith(u"air.error.tooManyDecimals"_s, maximumDecimals);
    return {};
}

bool areAnswersAcceptable(const RefList<DynamicInspectionTemplate>& templates)
{
    for (const auto& questionTemplate : templates.all()) {
        for (const auto& question : questionTemplate->questions().all()) {
            if (refusesForm(*question))
                return false;
        }
    }
    return true;
}

// Runs through all questions, as the two faults are told apart. A required question whose typed
// text was refused sets both, because its answer is then stored as empty.
AnswerFaults answerFaultsOf(const RefList<DynamicInspectionTemplate>& templates)
{
    AnswerFaults faults;
    for (const auto& questionTemplate : templates.all()) {
        for (const auto& question : questionTemplate->questions().all()) {
            faults.isRefused = faults.isRefused || !question->isValid();
            faults.isRequiredMissing =
                faults.isRequiredMissing || (question->required() && question->answer().isEmpty());
        }
    }
    return faults;
}

// Unlike refusesForm(), this passes over an optional question whose answer was refused.
bool lacksRequiredAnswer(const DynamicQuestion& question)
{
    return question.required() && (question.answer().isEmpty() || !question.isValid());
}

bool refusesForm(const DynamicQuestion& question)
{
    return !question.isValid() || (question.required() && question.answer().isEmpty());
}

} // namespace vz
