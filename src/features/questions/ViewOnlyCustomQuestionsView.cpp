/*
 * Flattens the templates of the view data into one list of rows, leaving out unanswered questions
 * unless they are asked for.
 */
#include "features/questions/ViewOnlyCustomQuestionsView.h"

#include "features/questions/QuestionRoutes.h"

namespace vz {

void ViewOnlyCustomQuestionsView::activate()
{
    if (std::exchange(m_built, true))
        return;

    std::vector<Row> rows;
    for (const auto& questionTemplate : viewData(routes::viewOnlyCustomQuestions)) {
        QString heading = questionTemplate->headingLines();
        for (const auto& question : questionTemplate->questions()) {
            if (m_showUnansweredQuestions || !question->answer().isEmpty()) {
                const QString prompt = question->required() ? "* "_L1 + question->prompt() : question->prompt();
                // The first row shown takes the heading and leaves it empty for the rest, so
                // skipping an unanswered first question does not lose it.
                rows.push_back({std::exchange(heading, {}), prompt, question->answer()});
            }
        }
    }
    m_answers.setRows(std::move(rows));
}

} // namespace vz
