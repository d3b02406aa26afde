/*
 * Fills the questions tab from the inspection in progress, but not before the tab is first
 * activated or the answers are to be marked.
 */
#include "features/questions/CustomQuestionsView.h"

#include "features/questions/QuestionList.h"
#include "model/inspection/Inspection.h"
#include "session/AppData.h"
#include "shell/InspectionEvents.h"
#include "ui/kit/forms/FocusFollower.h"

namespace vz {

void CustomQuestionsView::goBack()
{
    dispatch(ConfirmCloseInspection{});
}

void CustomQuestionsView::initialize()
{
    listen<MarkAnswers>([this] {
        // The tab may not have been opened yet, and without loaded questions there would be
        // nothing to mark or reveal.
        activate();
        questionList().markUnanswered();
        FocusFollower::of(part<QQuickItem>("outerContainer")).revealFirstMissing();
    });
}

void CustomQuestionsView::activate()
{
    // The flag is set before loading, so a first activation without a current inspection is not
    // made up for later.
    if (!std::exchange(m_loaded, true))
        loadCustomQuestions();
}

void CustomQuestionsView::loadCustomQuestions()
{
    if (const auto inspection = AppData::getInstance().currentInspection())
        displayCustomQuestions(inspection->customQuestionTemplates());
}

void CustomQuestionsView::displayCustomQuestions(const RefList<DynamicInspectionTemplate>& templates)
{
    questionList().setTemplates(templates);
}

QuestionList& CustomQuestionsView::questionList() const
{
    return part<QuestionList>("questionList");
}

} // namespace vz
