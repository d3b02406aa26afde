#pragma once

#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"

namespace vz {

/// The questions of some templates with their answers, which must be in display form. It reads its view data once,
/// at its first activation.
class ViewOnlyCustomQuestionsView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showUnansweredQuestions MEMBER m_showUnansweredQuestions NOTIFY showUnansweredQuestionsChanged)
    /// For AnswerCards.
    Q_PROPERTY(vz::ListModel* answers READ answers CONSTANT)
public:
    using View::View;

    ListModel* answers() { return &m_answers; }

signals:
    void showUnansweredQuestionsChanged();

protected:
    void activate() override;

private:
    struct Row {
        QString heading; ///< Only on the first row of a template.
        QString prompt;
        QString answer;
    };

    RowModel<Row> m_answers{{"heading", &Row::heading}, {"prompt", &Row::prompt}, {"answer", &Row::answer}};
    bool m_showUnansweredQuestions = false;
    bool m_built = false;
};

} // namespace vz
