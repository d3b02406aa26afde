#include "features/questions/CustomQuestionsView.h"

#include "features/questions/QuestionList.h"
#include "model/inspection/Inspection.h"
#include "session/AppData.h"
#include "shell/InspectionEvents.h"

namespace vz {

void CustomQuestionsView::goBack()
{
    dispatch(ConfirmCloseInspection{});
}

void CustomQuestionsView::activate()
{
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
