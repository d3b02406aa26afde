/*
 * Stands between an input field and the question record that it edits. Typed text comes in through
 * type(), choices through choose() and tick(), and each writes to the record at once; the observer
 * set in setQuestion() then passes the change on to QML. The typed text is held apart from the
 * answer, because a refused text is stored as an empty answer. setTyping() has to be called as the
 * focus comes and goes, since it decides when a refusal is explained.
 */
#include "features/questions/QuestionDisplay.h"

#include "platform/records/Conversions.h"

#include <algorithm>
#include <utility>

namespace vz {

void QuestionDisplay::setQuestion(const QVariant& question)
{
    m_question = question.value<Ref<DynamicQuestion>>();
    // Done before observe(), so that this step is not reported as a change of the answer.
    if (m_question->answer().isNull())
        m_question->setAnswer(u""_s);
    m_rules = AnswerRules(*m_question);
    // A refused text is no answer, and is gone once the editor is built anew: what shows is what the question keeps.
    m_typedText = m_question->answer();
    m_question->setIsValid(m_rules.faultOf(m_typedText).isEmpty());
    m_changes = m_question->observe([this](const FieldChange&) {
        emit answerChanged();
        emit showsInvalidChanged();
    });
    emit questionChanged();
    emit answerChanged();
    emit showsInvalidChanged();
}

QuestionDisplay::Control QuestionDisplay::control() const
{
    switch (m_question->type()) {
    case DynamicQuestion::QUESTION_TYPE_TEXT:
        return m_rules.isSingleLine() ? Control::TextInput : Control::TextArea;
    case DynamicQuestion::QUESTION_TYPE_RADIO:
        return Control::RadioButtons;
    case DynamicQuestion::QUESTION_TYPE_CHECKBOX:
        return Control::CheckBoxes;
    case DynamicQuestion::QUESTION_TYPE_DROPDOWN:
    case DynamicQuestion::QUESTION_TYPE_SELECTION:
        return Control::SelectionList;
    case DynamicQuestion::QUESTION_TYPE_NUMERIC:
        return Control::NumberInput;
    default:
        return Control::None;
    }
}

QString QuestionDisplay::prompt() const
{
    // The no-break space keeps the asterisk on the line of the last word.
    return m_question->required() ? m_question->prompt() + u"\u00a0*"_s : m_question->prompt();
}

QStringList QuestionDisplay::choices() const
{
    QStringList prompts;
    for (const auto& choice : m_question->possibleAnswers())
        prompts.append(choice->prompt());
    return prompts;
}

// The answer is a comma-separated list of ids. With choices whose ids are 4, 7 and 9, the answer
// "9,4" gives the positions 0 and 2; an id that no choice has is passed over.
QList<int> QuestionDisplay::chosen() const
{
    const QStringList ids = m_question->answer().split(u',', Qt::SkipEmptyParts);
    const RefList<DynamicPossibleAnswer> choices = m_question->possibleAnswers();
    QList<int> indexes;
    for (int index = 0; index < choices.size(); ++index) {
        if (ids.contains(choices.at(index)->id()))
            indexes.append(index);
    }
    return indexes;
}

void QuestionDisplay::type(const QString& text)
{
    m_typedText = text;
    const QString fault = m_rules.faultOf(text);
    // Validity is written before the answer, so whoever observes the answer already reads the flag
    // that belongs to it.
    m_question->setIsValid(fault.isEmpty());
    m_question->setAnswer(fault.isEmpty() && !text.isEmpty() ? text : u""_s);
    // Once explained, a refusal keeps up with the typing, so that it never speaks of a text that has been mended. A
    // number is explained from its first character, but for a sign or a point that a number may still follow.
    if (m_rules.isNumeric() && m_typing) {
        static const QStringList starts{u"-"_s, u"."_s, u"-."_s};
        const QString message = starts.contains(text.trimmed()) ? QString() : fault;
        m_isExplaining = !message.isEmpty();
        explain(message);
    } else if (m_isExplaining) {
        explain(fault);
    }
}

void QuestionDisplay::setTyping(bool typing)
{
    m_typing = typing;
    if (!typing) {
        // m_typing is already false here, so the exception for a lone sign or point no longer
        // applies and its refusal is explained too.
        type(m_typedText);
        explain(m_rules.faultOf(m_typedText));
        m_isExplaining = !m_errorMessage.isEmpty();
    }
    // Needed even if explain() has signalled, because it is silent when the message stays the
    // same, and m_isExplaining is settled only after it.
    emit showsInvalidChanged();
}

void QuestionDisplay::choose(int index)
{
    if (index < -1 || index >= m_question->possibleAnswers().size())
        return;
    writeChoices(index < 0 ? QList<int>() : QList<int>{index});
}

void QuestionDisplay::tick(int index, bool ticked)
{
    if (index < 0 || index >= m_question->possibleAnswers().size())
        return;
    QList<int> indexes = chosen();
    // Removing the position first keeps a repeated tick from entering it twice. The insertion
    // keeps the order of the choices: with 0 and 3 chosen, ticking 2 gives 0, 2, 3.
    indexes.removeAll(index);
    if (ticked)
        indexes.insert(std::ranges::lower_bound(indexes, index), index);
    writeChoices(indexes);
}

void QuestionDisplay::setMissing(bool missing)
{
    if (std::exchange(m_isMissing, missing) != missing)
        emit missingChanged();
}

void QuestionDisplay::explain(const QString& fault)
{
    if (fault == m_errorMessage)
        return;
    m_errorMessage = fault;
    emit errorMessageChanged();
    emit showsInvalidChanged();
}

void QuestionDisplay::writeChoices(const QList<int>& indexes)
{
    QStringList ids;
    for (const int index : indexes)
        ids.append(m_question->possibleAnswers().at(index)->id());
    m_question->setAnswer(commaSeparated(ids));
}

} // namespace vz
