/*
 * Edits, saves and discards the answers of one work order. A save sends a copy of the answers, and
 * when the server accepts it, that same copy becomes m_saved and goes to the store. Edits set
 * m_dirty, which makes goBack ask before it leaves; a discard puts a copy of m_saved back as the
 * view data. New view data cancels a pending save before the questions are loaded.
 */
#include "features/workorders/compose/WorkOrderCustomQuestionsView.h"

#include "features/questions/AnswerRules.h"
#include "features/questions/QuestionList.h"
#include "features/workorders/details/MessageFacts.h"
#include "platform/records/DeepCopy.h"
#include "store/MessageDAO.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {

List<QString> uploadFormsOf(const RefList<DynamicInspectionTemplate>& templates)
{
    // Unanswered questions are skipped and templates leave no boundary: two templates with three
    // questions each, one of the six unanswered, give one flat list of five.
    List<QString> answers;
    for (const auto& questionTemplate : templates) {
        for (const auto& question : questionTemplate->questions()) {
            if (!question->answer().isEmpty())
                answers.append(question->getAnswerFormattedForUpload());
        }
    }
    return answers;
}

routes::WorkOrderQuestions copyOf(const routes::WorkOrderQuestions& questions)
{
    return {questions.messageID, deepCopy(Value(questions.templates)).to<RefList<DynamicInspectionTemplate>>()};
}

} // namespace

void WorkOrderCustomQuestionsView::save()
{
    if (m_wait.isActive())
        return;
    // Must come before the answers are read, or text still in an editor would miss both the check
    // and the copy.
    finishTyping(stage());
    routes::WorkOrderQuestions sent = viewData(routes::workOrderCustomQuestions);
    if (!areAnswersAcceptable(sent.templates))
        return showError(this, Texts::get(u"air.error.AnswersIncomplete"_s));

    // The editors stay in use during the call, and the store must get what the server got.
    sent = copyOf(sent);
    // Cleared before the call, since answerChanged sets it while m_wait is active and takeAnswer
    // reads it.
    m_editedWhileSaving = false;
    m_wait = BusyWait(this);
    const CurrentUser& user = signedInUser();
    m_messageRO.call(u"saveMessageCustomQuestionAnswers"_s,
                     {sent.messageID, user.personID(), user.positionIDCSV(), user.serviceProviderID(),
                      uploadFormsOf(sent.templates)},
                     {this, [this, sent](const Value& answer) { takeAnswer(sent, answer); }},
                     {this, [this](const Fault&) { fail(u"air.error.ProblemCompletingRequest"_s); }});
}

void WorkOrderCustomQuestionsView::goBack()
{
    if (!m_dirty)
        return View::goBack();
    const auto discard = [this] {
        // The view may stay: on a tablet, going back can end in a question about logging out.
        setViewData(routes::workOrderCustomQuestions, copyOf(m_saved));
        // Asks again unless m_dirty has been cleared by now, which viewDataChanged does for the
        // restored data.
        goBack();
    };
    confirm(this,
            {.title = Texts::get(u"air.prompt.DiscardAnswers"_s),
             .message = Texts::get(u"air.prompt.DiscardAnswersWarning"_s),
             .okLabel = Texts::get(u"air.prompt.Discard"_s),
             .warns = true},
            {this, discard});
}

void WorkOrderCustomQuestionsView::initialize()
{
    connect(&questionList(), &QuestionList::answerChanged, this, [this] {
        m_editedWhileSaving = m_wait.isActive();
        setDirty(true);
    });
}

void WorkOrderCustomQuestionsView::viewDataChanged()
{
    // Comes first, so that a late answer to the earlier save cannot put its answers into m_saved.
    abandonSave();
    if (isLoaded())
        loadCustomQuestions();
    setDirty(false);
}

void WorkOrderCustomQuestionsView::loadCustomQuestions()
{
    const routes::WorkOrderQuestions questions = viewData(routes::workOrderCustomQuestions);
    // A copy of its own, because the editors change the records on display.
    m_saved = copyOf(questions);
    displayCustomQuestions(questions.templates);
}

void WorkOrderCustomQuestionsView::takeAnswer(const routes::WorkOrderQuestions& sent, const Value& answer)
{
    // Nothing is kept in this case: m_saved, the dirty flag and the store stay as they were.
    if (answer.to<QString>() == "filed"_L1)
        return fail(u"air.error.WorkOrderAlreadyFiled"_s);
    m_wait.end();
    m_saved = sent;
    // An answer changed from A to B during the call leaves A in m_saved and the view dirty, as B
    // is still unsent.
    setDirty(m_editedWhileSaving);
    MessageDAO().saveDynamicTemplates(sent.messageID, sent.templates);
    showToast(this, Texts::get(u"air.prompt.AnswersHaveBeenSaved"_s));
}

void WorkOrderCustomQuestionsView::fail(const QString& textKey)
{
    m_wait.end();
    showError(this, Texts::get(textKey));
}

void WorkOrderCustomQuestionsView::abandonSave()
{
    m_messageRO.cancelAll();
    m_wait.end();
}

void WorkOrderCustomQuestionsView::setDirty(bool dirty)
{
    if (std::exchange(m_dirty, dirty) != dirty)
        emit dirtyChanged();
}

} // namespace vz
