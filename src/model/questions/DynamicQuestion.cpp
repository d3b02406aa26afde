/*
 * Converts a question's answer between its storage, display and upload forms. Setting the answers
 * runs displayAnswers(), which overwrites the answer with display text, so
 * convertAnswersForDatabase() has to run before the answer is stored or uploaded.
 */
#include "model/questions/DynamicQuestion.h"

#include "platform/records/Conversions.h"

namespace vz {

VZ_DEFINE_RECORD(DynamicPossibleAnswer)
VZ_DEFINE_RECORD(DynamicAnswer)
VZ_DEFINE_RECORD(DynamicQuestion)

QString DynamicQuestion::getAnswerFormattedForUpload()
{
    if (m_answer.isNull())
        setAnswer(u""_s);

    QString text = idText(m_id) + u':' + m_answer;
    // Typed answers are marked by an "l" before the question's id; choices go without it.
    if (m_type == QUESTION_TYPE_TEXT || m_type == QUESTION_TYPE_NUMERIC)
        text.prepend(u'l');
    // A stored "3,5," goes out as "3,5".
    if (text.endsWith(u','))
        text.chop(1);
    return text;
}

void DynamicQuestion::convertAnswersForDatabase()
{
    // Without answer records, the answer is taken to be in storage form already and is kept.
    if (m_answers.isEmpty())
        return;

    if (m_type == QUESTION_TYPE_CHECKBOX) {
        QStringList ids;
        for (const auto& ticked : m_answers)
            ids.append(ticked->selectedID());
        setAnswer(ids.join(u','));
    } else {
        // Only a checkbox question can hold several answers; for the others the first one counts.
        setAnswer(isChoice() ? m_answers.first()->selectedID() : m_answers.first()->answerText());
    }
}

void DynamicQuestion::convertAnswersForDisplay()
{
    if (m_answer.isEmpty() || !isChoice())
        return;

    RefList<DynamicAnswer> chosen;
    for (const QString& chosenID : m_answer.split(u',')) {
        // An id that matches no possible answer is skipped, and the rest keep their stored order.
        if (const auto choice = m_possibleAnswers.find([&](const auto& each) { return each->id() == chosenID; })) {
            chosen.append(make<DynamicAnswer>());
            chosen.last()->setSelectedPrompt(choice->prompt());
        }
    }
    // The setter's effect, displayAnswers(), now replaces the ids in the answer with the prompts.
    setAnswers(chosen);
}

void DynamicQuestion::displayAnswers()
{
    QStringList lines;
    for (const auto& each : m_answers) {
        QStringList parts{each->selectedPrompt(), each->answerText()};
        // Null and empty strings compare equal in Qt, so this drops both and leaves no stray
        // separator.
        parts.removeAll(QString());
        if (!parts.isEmpty())
            lines.append(parts.join(" - "_L1));
    }
    setAnswer(lines.isEmpty() ? u""_s : lines.join(u'\n').trimmed());
}

} // namespace vz
