#pragma once

#include "model/questions/DynamicInspectionTemplate.h"

#include <optional>

namespace vz {

/// What the options of a text or numeric question ask of its answer. A limit that makes no sense is left out.
class AnswerRules {
public:
    AnswerRules() = default;
    explicit AnswerRules(const DynamicQuestion& question);

    bool isNumeric() const { return m_numeric; }
    bool isSingleLine() const { return m_singleLine; }
    bool isWholeNumber() const { return m_wholeNumber; }
    /// Zero for none.
    int maximumLength() const { return m_maximumLength; }

    /// The limits in words.
    QString subPrompt() const;
    /// Why `text` is refused; empty if it is not. An empty text always passes.
    QString faultOf(const QString& text) const;

private:
    QString lengthFaultOf(const QString& text) const;
    QString numberFaultOf(const QString& text) const;

    std::optional<double> m_lowerBound;
    std::optional<double> m_upperBound;
    int m_minimumLength = 0;
    int m_maximumLength = 0;
    bool m_numeric = false;
    bool m_singleLine = false;
    bool m_wholeNumber = false;
};

/// Whether every required question has an answer and no typed answer has been refused.
bool areAnswersAcceptable(const RefList<DynamicInspectionTemplate>& templates);
/// What keeps the answers from being acceptable.
struct AnswerFaults {
    bool isRequiredMissing = false;
    bool isRefused = false;
};
AnswerFaults answerFaultsOf(const RefList<DynamicInspectionTemplate>& templates);
/// Whether a required question has no answer, or one that has been refused.
bool lacksRequiredAnswer(const DynamicQuestion& question);
/// Whether the question keeps a form from being sent: a required one without an answer, or any refused one.
bool refusesForm(const DynamicQuestion& question);

} // namespace vz
