/*
 * Photographs custom questions in three settings: an editable screen fed by the current
 * inspection, a block list inside a form defined on the spot, and a read-only screen given its
 * templates through the route. Each scene builds its own sample questions and window, so no
 * answers carry over between them.
 */
#include "features/questions/QuestionList.h"
#include "features/questions/QuestionRoutes.h"
#include "model/inspection/Inspection.h"
#include "screenshots/Scene.h"
#include "session/AppData.h"
#include "support/questions/SampleQuestions.h"

namespace vz::test {
namespace {

const Scene editable(u"CustomQuestionsView"_s, [](Studio& studio) {
    SampleQuestions questions;
    questions.answerMost();
    AppData appData;
    // The inspection must be in place first, because the templates are set through
    // currentInspection().
    appData.setCurrentInspection(make<Inspection>());
    appData.currentInspection()->setCustomQuestionTemplates(questions.templates);

    TestWindow ui(studio.device, studio.clock, studio.formFactor);
    ui.open(routes::customQuestions());
    studio.shoot(ui);
    ui.tap("Evening");
    studio.shoot(ui, u"choices"_s);
    ui.tap(questions.temperature->prompt());
    ui.type(*ui.findAll("answerInput").at(2), u"15\n"_s);
    studio.shoot(ui, u"refused"_s);
    // The field is looked up again after the refused 15; index 2 needs at least three answer
    // inputs on screen.
    ui.type(*ui.findAll("answerInput").at(2), u"7"_s);
    studio.shoot(ui, u"mended"_s);
});

const Scene inAForm(u"QuestionBlocks"_s, [](Studio& studio) {
    TestWindow ui(studio.device, studio.clock, studio.formFactor);
    ui.defineScreen(u"Form"_s, uR"(import Vadezod.Questions
        View { FormScroller { anchors.fill: parent; QuestionBlocks {} } })"_s);
    ui.open({u"Form"_s, {}}).findChild<QuestionList*>()->setTemplates(SampleQuestions().templates);
    studio.shoot(ui);
});

const Scene readOnly(u"ViewOnlyCustomQuestionsView"_s, [](Studio& studio) {
    SampleQuestions questions;
    TestWindow ui(studio.device, studio.clock, studio.formFactor);
    ui.open(routes::viewOnlyCustomQuestions(questions.templates));
    studio.shoot(ui, u"empty"_s);

    questions.answerMost();
    // Answers are converted before the screen is reopened, so the second picture gets templates
    // ready for display.
    for (const auto& questionTemplate : questions.templates) {
        for (const auto& question : questionTemplate->questions())
            question->convertAnswersForDisplay();
    }
    ui.open(routes::viewOnlyCustomQuestions(questions.templates));
    studio.shoot(ui);
});

} // namespace
} // namespace vz::test
