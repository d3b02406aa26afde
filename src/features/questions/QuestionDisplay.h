#pragma once

#include "features/questions/AnswerRules.h"

#include <QQuickItem>

namespace vz {

/// The editor of one custom question. It writes `answer` and `isValid` of the question at every keystroke, so
/// whoever reads or saves the question is never behind the screen. A refused text counts as no answer.
class QuestionDisplay : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(QuestionDisplayBase)
    /// A Ref<DynamicQuestion>, which QML only hands on. It is set once.
    Q_PROPERTY(QVariant question READ question WRITE setQuestion NOTIFY questionChanged)
    Q_PROPERTY(Control control READ control NOTIFY questionChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY questionChanged)
    Q_PROPERTY(QString subPrompt READ subPrompt NOTIFY questionChanged)
    Q_PROPERTY(QString initialText READ initialText NOTIFY questionChanged)
    Q_PROPERTY(int maximumLength READ maximumLength NOTIFY questionChanged)
    Q_PROPERTY(bool wholeNumber READ isWholeNumber NOTIFY questionChanged)
    /// The prompts of the possible answers.
    Q_PROPERTY(QStringList choices READ choices NOTIFY questionChanged)
    /// The positions in `choices` that the answer names.
    Q_PROPERTY(QList<int> chosen READ chosen NOTIFY answerChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY answerChanged)
    /// Why the text was refused when its field was last left, and for a number as it is typed. From then on it
    /// follows the text as it is typed, until the field is left with a text that passes.
    Q_PROPERTY(QString errorMessage MEMBER m_errorMessage NOTIFY errorMessageChanged)
    /// Whether the field is drawn as refused: not while it is being typed in, unless its refusal is explained.
    Q_PROPERTY(bool showsInvalid READ showsInvalid NOTIFY showsInvalidChanged)
    /// Marked by its QuestionList as lacking what a refused form needs.
    Q_PROPERTY(bool missing READ isMissing NOTIFY missingChanged)
public:
    enum class Control { None, TextInput, TextArea, NumberInput, RadioButtons, CheckBoxes, SelectionList };
    Q_ENUM(Control)

    using QQuickItem::QQuickItem;

    QVariant question() const { return QVariant::fromValue(m_question); }
    const Ref<DynamicQuestion>& record() const { return m_question; }
    void setQuestion(const QVariant& question);

    Control control() const;
    QString prompt() const;
    QString subPrompt() const { return m_rules.subPrompt(); }
    QString initialText() const { return m_question->answer(); }
    int maximumLength() const { return m_rules.maximumLength(); }
    bool isWholeNumber() const { return m_rules.isWholeNumber(); }
    QStringList choices() const;
    QList<int> chosen() const;
    bool isValid() const { return m_question->isValid(); }
    bool showsInvalid() const { return !isValid() && (!m_typing || m_isExplaining); }
    bool isMissing() const { return m_isMissing; }
    void setMissing(bool missing);

    Q_INVOKABLE void type(const QString& text);
    /// The field has gained or lost the focus. Once it is left, now is the time to say what is wrong with its text.
    Q_INVOKABLE void setTyping(bool typing);
    /// Makes one choice the answer; -1 is none.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void tick(int index, bool ticked);

signals:
    void questionChanged();
    void answerChanged();
    void errorMessageChanged();
    void showsInvalidChanged();
    void missingChanged();

private:
    void explain(const QString& fault);
    void writeChoices(const QList<int>& indexes);

    Ref<DynamicQuestion> m_question = make<DynamicQuestion>();
    Subscription m_changes;
    AnswerRules m_rules;
    QString m_typedText;
    QString m_errorMessage;
    bool m_typing = false;
    bool m_isExplaining = false;
    bool m_isMissing = false;
};

} // namespace vz
