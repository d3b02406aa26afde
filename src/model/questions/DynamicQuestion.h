#pragma once

#include "platform/records/Record.h"

namespace vz {

/// One choice of a question.
class DynamicPossibleAnswer : public Record {
    VZ_RECORD(DynamicPossibleAnswer, Record)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(QString, questionId, setQuestionId)
    VZ_FIELD(QString, prompt, setPrompt)
    VZ_FIELD(QString, orderId, setOrderId)
};

/// One answer as the server sends it with a work order's questions.
class DynamicAnswer : public Record {
    VZ_RECORD(DynamicAnswer, Record)
    VZ_FIELD(int, id, setId)
    VZ_FIELD(int, questionID, setQuestionID)
    VZ_FIELD(QString, selectedPrompt, setSelectedPrompt)
    VZ_FIELD(QString, selectedID, setSelectedID)
    VZ_FIELD(QString, answerText, setAnswerText)
    VZ_FIELD(int, orderID, setOrderID)
};

/// A custom question with its answer, which has three forms. The storage form is the typed text or the chosen ids
/// joined by commas; the display form has one chosen prompt a line; the upload form is what the server reads.
class DynamicQuestion : public Record {
    VZ_RECORD(DynamicQuestion, Record)
    VZ_FIELD(int, id, setId)
    VZ_FIELD(int, type, setType)
    VZ_FIELD(QString, prompt, setPrompt)
    VZ_FIELD(int, orderID, setOrderID)
    VZ_FIELD(bool, required, setRequired)
    VZ_FIELD(Map<QString>, options, setOptions)
    VZ_FIELD(RefList<DynamicPossibleAnswer>, possibleAnswers, setPossibleAnswers)
    /// In storage form, or in display form once `answers` has been set.
    VZ_FIELD(QString, answer, setAnswer, u""_s)
    VZ_FIELD_WITH_EFFECT(RefList<DynamicAnswer>, answers, setAnswers, displayAnswers)
    VZ_FIELD(bool, isValid, setIsValid, true)

public:
    enum QuestionType {
        QUESTION_TYPE_TEXT = 1,
        QUESTION_TYPE_RADIO,
        QUESTION_TYPE_CHECKBOX,
        QUESTION_TYPE_DROPDOWN,
        QUESTION_TYPE_SELECTION,
        QUESTION_TYPE_NUMERIC,
    };

    static constexpr auto OPTION_TYPE_TEXT_MIN = "2"_L1;
    static constexpr auto OPTION_TYPE_TEXT_MAX = "3"_L1;
    static constexpr auto OPTION_TYPE_TEXT_STYLE = "4"_L1;
    static constexpr auto OPTION_TYPE_HAS_LOWER_BOUND = "7"_L1;
    static constexpr auto OPTION_TYPE_HAS_UPPER_BOUND = "8"_L1;
    static constexpr auto OPTION_TYPE_LOWER_BOUND = "9"_L1;
    static constexpr auto OPTION_TYPE_UPPER_BOUND = "10"_L1;
    static constexpr auto OPTION_TYPE_ALLOW_FLOATS = "11"_L1;

    /// Whether it is answered by choosing among `possibleAnswers`.
    bool isChoice() const { return m_type >= QUESTION_TYPE_RADIO && m_type <= QUESTION_TYPE_SELECTION; }

    /// Makes an absent `answer` the empty text.
    QString getAnswerFormattedForUpload();
    /// Puts `answers`, if there are any, into `answer` in storage form.
    void convertAnswersForDatabase();
    /// Turns the stored ids of a choice question into `answers`, and so `answer` into the display form.
    void convertAnswersForDisplay();
};

} // namespace vz
