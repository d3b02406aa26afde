/*
 * Checks an inspection before its upload, or throws it away. completeInspection() goes through up
 * to three gates: required answers, refused answers and mobile data; the last two may put a
 * question to the user and go on from its callback. The current inspection comes from AppData, and
 * completeInspection() needs one to be there.
 */
#include "features/inspection/Endings.h"

#include "features/upload/MobileData.h"
#include "model/inspection/Inspection.h"
#include "session/AppData.h"
#include "shell/InspectionEvents.h"
#include "shell/Routes.h"
#include "store/InspectionDAO.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"
#include "ui/navigation/View.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {

namespace {

/// The prompts of the questions whose typed answer was refused: they are sent without an answer.
QStringList refusedAnswers(const Inspection& inspection)
{
    QStringList prompts;
    for (const auto& questionTemplate : inspection.customQuestionTemplates().all()) {
        for (const auto& question : questionTemplate->questions().all()) {
            if (!question->isValid())
                prompts.append(question->prompt());
        }
    }
    return prompts;
}

} // namespace

bool completeInspection(View& view)
{
    // Ends typing before the checks, so that they judge the answers as the user leaves them.
    finishTyping(view.stage());
    if (!AppData::getInstance().hasAllRequiredCustomQuestions()) {
        showMessage(&view, {.icon = IconText::alert,
                            .title = Texts::get(u"air.inspection.AnswersMissing"_s),
                            .message = Texts::get(u"air.prompt.requiredQuestions"_s)});
        view.dispatch(LeadToAnswers{});
        return false;
    }
    // Runs at once when no answer was refused, otherwise as the consent to the question below. The
    // mobile data check sits inside it, so both ways pass through that check before the push.
    const Callback<> upload{&view, [&view] {
                                confirmMobileData(&view, {&view, [&view] { view.push(routes::inspectionUpload()); }});
                            }};
    const QStringList refused = refusedAnswers(*AppData::getInstance().currentInspection());
    if (refused.isEmpty()) {
        upload();
        return true;
    }
    const DialogText question{.icon = IconText::alert,
                              .title = Texts::get(u"air.inspection.AnswersNotSent"_s),
                              .message = Texts::get(u"air.inspection.AnswersNotSentHint"_s),
                              .items = refused,
                              .okLabel = Texts::get(u"air.inspection.UploadWithoutThem"_s),
                              .cancelLabel = Texts::get(u"air.inspection.CorrectThem"_s)};
    confirm(&view, question, upload, {&view, [&view] { view.dispatch(LeadToAnswers{}); }});
    // Returned while the dialog is still open: true means that no required answer is missing, not
    // that the upload screen has been pushed.
    return true;
}

void discardInspection(View& view)
{
    AppData& appData = AppData::getInstance();
    // The stored copy is deleted while AppData still names the inspection; after clearInspection()
    // there would be nothing to look it up by.
    if (const auto inspection = appData.currentInspection())
        InspectionDAO().deleteSavedInspection(*inspection);
    appData.clearInspection();
    view.pop();
}

} // namespace vz
