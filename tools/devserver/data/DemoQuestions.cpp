/*
 * Turns a fixed table of questionnaires into question templates and stores them in the world under
 * their ids. A row gives the kind of each question, its wording, then its choices and options;
 * toTemplate builds the finished record from them, so a change of wording needs no change of code.
 */
#include "devserver/data/DemoParts.h"
#include "devserver/data/Questionnaire.h"

namespace vz::dev::demo {

namespace {

using Q = DynamicQuestion;

// clang-format off
const QList<Questionnaire> questionnaires{
    {siteReview, "About this visit", {
        {Q::QUESTION_TYPE_RADIO, "Did you meet the client on site?", {"Yes", "No"}, {}, true},
        {Q::QUESTION_TYPE_NUMERIC, "How many of the crew were on duty?", {}, between(0, 50, false), true},
        {Q::QUESTION_TYPE_TEXT, "Who was the shift lead?", {}, oneLine(2, 40)},
        {Q::QUESTION_TYPE_CHECKBOX, "What needs a follow-up?", {"Cleaning", "Repairs", "Supplies", "Training"}},
        {Q::QUESTION_TYPE_DROPDOWN, "Which shift did you see?", {"Morning", "Afternoon", "Evening", "Night"}},
        {Q::QUESTION_TYPE_SELECTION, "How busy was the building?", {"Empty", "Quiet", "Normal", "Crowded"}},
        {Q::QUESTION_TYPE_NUMERIC, "Hours spent on site", {}, between(0, 12, true)},
        {Q::QUESTION_TYPE_TEXT, "What went especially well?", {}, {{Q::OPTION_TYPE_TEXT_MAX, "500"}}},
    }},
    {supplies, "Supply closet and equipment", {
        {Q::QUESTION_TYPE_RADIO, "Is the closet clean and locked?", {"Yes", "Clean but unlocked", "No"}},
        {Q::QUESTION_TYPE_CHECKBOX, "What is running low?",
         {"Liners", "Paper towels", "Hand soap", "Disinfectant", "Mop heads"}},
        {Q::QUESTION_TYPE_NUMERIC, "Working vacuums on site", {}, between(0, 20, false)},
        {Q::QUESTION_TYPE_TEXT, "Equipment that needs repair"},
    }},
    {safety, "Safety\nFor our own records; the client does not see these answers", {
        {Q::QUESTION_TYPE_RADIO, "Are all chemicals labeled?", {"Yes", "No"}, {}, true},
        {Q::QUESTION_TYPE_RADIO, "Are the safety data sheets at hand?", {"Yes", "Some are missing", "No"}},
        {Q::QUESTION_TYPE_CHECKBOX, "Protective equipment in use", {"Gloves", "Goggles", "Non-slip shoes"}},
        {Q::QUESTION_TYPE_TEXT, "Describe any hazard that you found"},
    }, true},
};
// clang-format on

} // namespace

// Radio, checkbox, dropdown and selection questions in the table carry a list of choices, while
// numeric and text questions leave it empty. Keep to this when adding a row.
void addQuestionTemplates(World& world)
{
    // The key is the id that the inspection types list among their question templates, as
    // quarterlyAudit does with siteReview and safety. Rows with the same id would compete for one
    // entry.
    for (const Questionnaire& questionnaire : questionnaires)
        world.questionTemplates.insert(questionnaire.named.id, questionnaire.toTemplate());
}

} // namespace vz::dev::demo
