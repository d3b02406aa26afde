/*
 * Takes pictures of an inspection from the start filter to the sign-off and the dialog about
 * answers that were not sent. Every scene goes through beginAt, which signs in, starts an
 * inspection at one location and opens a screen. Some scenes then change the returned inspection
 * directly, others fill in the screen through the driver.
 */
#include "model/inspection/Inspection.h"
#include "screenshots/Scene.h"

#include <cmath>

namespace vz::test {
namespace {

Ref<Inspection> beginAt(RunningApp& running, Destination screen)
{
    running.signIn(demo::field);
    auto inspection = running.startInspection(demo::harborPoint);
    running.open(std::move(screen));
    return inspection;
}

void rateSome(const Inspection& inspection)
{
    for (int index = 0; index < 6; ++index) {
        // Needs at least six services. The rating alternates between the template's first two,
        // while the items of one service share a rating picked by index % 3. For index 5 the
        // service gets ratings.at(1) and its items ratings.at(2), so a template with items needs
        // three ratings.
        const auto service = inspection.serviceList().at(index);
        const auto ratings = inspection.customRatingTemplateMap().value(service->customRatingTemplateID());
        service->currentDetail()->setRating(ratings.at(index % 2));
        for (const auto& item : service->trackingItems())
            item->currentDetail()->setRating(ratings.at(index % 3));
    }
}

QQuickItem& answerTo(UiDriver& ui, const QString& prompt)
{
    for (QQuickItem* display : ui.findAll("questionDisplay")) {
        // Matching the start of the prompt lets a caller leave off its ending. The input is looked
        // up inside that display, as other questions have an answerInput too. Without a match the
        // scene stops with an error.
        if (display->property("prompt").toString().startsWith(prompt))
            return ui.find("answerInput", display);
    }
    throw DriverError(u"No question "_s + prompt);
}

void scribble(UiDriver& ui)
{
    const QQuickItem& pad = ui.find("signaturePad");
    const auto pointAt = [&pad](double turn) {
        // Draws loops that drift right and shrink. At turn 0 the base height is 70 and the sine is
        // 0, so the pen starts at x 136, at 0.55 of the pad's height. The last step is 159, turn
        // 31.8, where the base height is down to about 7 and the loops have moved about 382 to the
        // right.
        const double height = 70 * std::exp(-turn / 14) * (1 + 0.5 * std::sin(turn * 0.7));
        return pad.mapToScene({110 + 12 * turn + 26 * std::cos(turn), 0.55 * pad.height() - height * std::sin(turn)});
    };
    ui.press(pointAt(0));
    for (int step = 1; step < 160; ++step)
        ui.moveTo(pointAt(step / 5.0));
    ui.release();
}

const AppScene startFilter(u"StartInspectionFilterView"_s, [](RunningApp& running, Studio& studio) {
    beginAt(running, routes::startInspectionFilter());
    // The camera gets its picture before the scan button is tapped, so the scanner finds a code at
    // once.
    running.cameraSeesDemoCode(u"lobby-qr"_s);
    running.ui.tap("scanButton");
    studio.shoot(running.ui);
    running.ui.tap("sectionFilter");
    studio.shoot(running.ui, u"choices"_s);
});

const AppScene inspectionView(u"InspectionView"_s, [](RunningApp& running, Studio& studio) {
    beginAt(running, routes::inspection());
    running.ui.back();
    studio.shoot(running.ui);
    running.ui.tap("deleteButton");
    running.ui.advance(200ms);
    studio.shoot(running.ui, u"delete"_s);
});

const AppScene notes(u"NotesView"_s, [](RunningApp& running, Studio& studio) {
    beginAt(running, routes::inspection())->setClientNotes(u"The lobby looks much better since last month."_s);
    running.ui.tap("notesTab");
    studio.shoot(running.ui);
});

const AppScene summary(u"SummaryView"_s, [](RunningApp& running, Studio& studio) {
    rateSome(*beginAt(running, routes::inspection()));
    running.ui.tap("summaryTab");
    studio.shoot(running.ui);
});

const AppScene signoff(u"SignoffView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    beginAt(running, routes::inspection());
    ui.tap("signoffTab");
    // The line breaks act as the return key, so this one call goes on from the first name through
    // the fields after it.
    ui.type("firstName", u"Elena\nMarsh\nclient\ndemo\n"_s);
    ui.tap("cSignatureCheckbox");
    scribble(ui);
    studio.shoot(ui, u"signing"_s);
    ui.tap("okButton");
    studio.shoot(ui);
});

// Completing with answers that the questions refused, which the upload leaves out.
const AppScene answersNotSent(u"AnswersNotSentDialog"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    beginAt(running, routes::inspection());
    ui.tap("questionsTab");
    ui.tap("Yes");
    ui.type(answerTo(ui, u"How many of the crew were on duty?"_s), u"4"_s);
    ui.type(answerTo(ui, u"Who was the shift lead?"_s), u"J"_s);
    ui.type(answerTo(ui, u"Hours spent on site"_s), u"14"_s);
    ui.tap("signoffTab");
    ui.tap("saveAndCompleteButton");
    studio.shoot(ui);
});

} // namespace
} // namespace vz::test
