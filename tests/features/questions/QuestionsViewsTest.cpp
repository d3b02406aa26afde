/*
 * Drives the question screens through a test window and compares what they show with what they
 * write into the question records. The sample questions are shared with the inspection that the
 * fixture puts into the app data, so a test can set an answer before it opens the tab and read the
 * same record after a tap or a keystroke. Later tests put the list into a screen of their own,
 * where the change signal can be counted, and open the read-only view.
 */
#include "features/questions/QuestionDisplay.h"
#include "features/questions/QuestionList.h"
#include "features/questions/QuestionRoutes.h"
#include "model/Constants.h"
#include "model/inspection/Inspection.h"
#include "session/AppData.h"
#include "shell/InspectionEvents.h"
#include "support/questions/SampleQuestions.h"
#include "support/ui/Pickers.h"
#include "support/ui/TestWindow.h"

#include <QSignalSpy>

namespace vz::test {
namespace {

using testing::ElementsAre;

class QuestionsTest : public WindowFixture, protected SampleQuestions {
protected:
    QuestionsTest()
    {
        appData.setCurrentInspection(make<Inspection>());
        appData.currentInspection()->setCustomQuestionTemplates(templates);
    }

    View& openTab() { return ui.open(routes::customQuestions()); }

    // Looks through the displays on the screen for the one whose question property is the given
    // record. A question that has no display raises an error with its prompt, as there is nothing
    // to return a reference to.
    QuestionDisplay& displayOf(const Ref<DynamicQuestion>& question)
    {
        for (QQuickItem* display : ui.findAll("questionDisplay")) {
            if (display->property("question").value<Ref<DynamicQuestion>>() == question)
                return static_cast<QuestionDisplay&>(*display);
        }
        throw DriverError(question->prompt() + " is not shown"_L1);
    }

    // The search is confined to the question's own display, because the displays use the same
    // names for their parts.
    QQuickItem& partOf(const Ref<DynamicQuestion>& question, const char* name = "answerInput")
    {
        return ui.find(name, &displayOf(question));
    }

    // The label itself holds no state, so this climbs to the nearest ancestor with a checked
    // property. The label has to lie inside such a control, as nothing else ends the climb.
    bool isChecked(const char* label)
    {
        QQuickItem* item = &ui.find(label);
        while (!item->property("checked").isValid())
            item = item->parentItem();
        return item->property("checked").toBool();
    }

    AppData appData;
};

TEST_F(QuestionsTest, ShowsTheStoredAnswersWithoutChangingThem)
{
    answerMost();
    // 77 is not among the choices, so the picker shows "Select one" while the record keeps its
    // value.
    floor->setAnswer(u"77"_s);
    remarks->setAnswer({});
    openTab();

    // The no-break space keeps the star on the same line as the last word of the prompt.
    for (const char* text : {"Site\nsafety", "Who showed you around?\u00a0*", "Remarks", "Evening"})
        EXPECT_TRUE(ui.shows(text)) << text;
    EXPECT_EQ(ui.textOf(partOf(escort)), u"Dana Reyes"_s);
    EXPECT_EQ(ui.textOf(partOf(temperature)), u"-18.5"_s);
    EXPECT_EQ(ui.textOf(partOf(floor, "titleLabel")), u"Select one"_s);
    EXPECT_TRUE(isChecked("No") && isChecked("Soap") && isChecked("Bin liners"));
    EXPECT_FALSE(isChecked("Yes") || isChecked("Paper towels"));

    EXPECT_EQ(floor->answer(), u"77"_s);
    // The ids are stored out of display order on purpose: writing the answer back on opening would
    // turn it into "1,3".
    EXPECT_EQ(supplies->answer(), u"3,1"_s);
    EXPECT_FALSE(remarks->answer().isNull());
}

TEST_F(QuestionsTest, ChoicesAreWrittenAsIdsInDisplayOrder)
{
    openTab();
    ui.tap("Yes");
    ui.tap("No");
    EXPECT_EQ(exits->answer(), u"2"_s);
    // The question takes a single choice, so No has replaced Yes.
    EXPECT_FALSE(isChecked("Yes"));

    // The later item is tapped first, yet the ids come out in display order.
    ui.tap("Bin liners");
    ui.tap("Soap");
    EXPECT_EQ(supplies->answer(), u"1,3"_s);
    ui.tap("Bin liners");
    ui.tap("Soap");
    EXPECT_TRUE(isSameValue(supplies->answer(), u""_s));

    choose(ui, partOf(shift, "answerList"), u"Night"_s);
    EXPECT_EQ(shift->answer(), u"3"_s);
    // Picking the entry for no choice empties the answer again.
    choose(ui, partOf(shift, "answerList"), u"Select one"_s);
    EXPECT_TRUE(isSameValue(shift->answer(), u""_s));
}

// -1 is no choice.
TEST_F(QuestionsTest, AChoiceThatTheQuestionDoesNotOfferChangesNothing)
{
    answerMost();
    openTab();
    for (const auto& question : {exits, supplies}) {
        QuestionDisplay& display = displayOf(question);
        const int count = question->possibleAnswers().size();
        // The count is one past the last valid index. For choose() the first index below the range
        // is -2, since -1 is allowed there; tick() has no such exception.
        for (const int index : {-2, count})
            EXPECT_NO_THROW(display.choose(index)) << index;
        for (const int index : {-1, count})
            EXPECT_NO_THROW(display.tick(index, true)) << index;
    }
    EXPECT_EQ(exits->answer(), u"2"_s);
    EXPECT_EQ(supplies->answer(), u"3,1"_s);
}

TEST_F(QuestionsTest, ValidTextIsInTheRecordWhileItsFieldStillHasTheFocus)
{
    openTab();
    ui.type(partOf(escort), u" Dana Reyes-Okafor"_s);
    // The answer stops at the maximum of 12 characters, and the blank in front counts as one of
    // them.
    EXPECT_EQ(escort->answer(), u" Dana Reyes-"_s);
    ui.type(partOf(remarks), u"Wet floor\nin the hall"_s);
    EXPECT_EQ(remarks->answer(), u"Wet floor\nin the hall"_s);
    // Characters that cannot continue a number are dropped: the x, the second minus and the second
    // point. What is left is -18.50, with its final zero kept.
    ui.type(partOf(temperature), u"-1x8-.5.0"_s);
    EXPECT_EQ(temperature->answer(), u"-18.50"_s);
}

// A megabyte laid out held the window for seconds.
TEST_F(QuestionsTest, APasteIntoAnAnswerOfSeveralLinesWithoutAMaximumIsCutToTheLongestNote)
{
    // Without this the sample's own maximum of 200 characters would cut the text first.
    remarks->setOptions({});
    openTab();
    ui.tap(partOf(remarks));
    // 28 characters times 2000 make 56,000, which has to stay above LONGEST_NOTE for the cut to
    // show.
    ui.paste(u"Wet floor by the east door. "_s.repeated(2000));
    EXPECT_EQ(ui.textOf(partOf(remarks)).size(), Constants::LONGEST_NOTE);
}

TEST_F(QuestionsTest, ARefusedTextIsNoAnswerAndIsExplainedOnceItsFieldIsLeft)
{
    openTab();
    ui.type(partOf(escort), u"Da"_s);
    // Two characters are fewer than the minimum of three, so the record holds an empty answer and
    // is flagged invalid while the field keeps the text.
    EXPECT_EQ(escort->answer(), u""_s);
    EXPECT_FALSE(escort->isValid());
    EXPECT_FALSE(ui.shows("validationError")) << "a text on its way to a good one";

    // Tapping another question's prompt takes the focus away, which is what brings up the
    // explanation.
    ui.tap("Freezer temperature");
    EXPECT_TRUE(ui.shows("Enter at least 3 characters."));
    EXPECT_EQ(ui.textOf(partOf(escort)), u"Da"_s);

    // Typing replaces what the field holds. The line break acts as the Enter key in this field of
    // one line and does not become part of the answer.
    ui.type(partOf(escort), u"Dana\n"_s);
    EXPECT_FALSE(ui.shows("validationError"));
    EXPECT_EQ(escort->answer(), u"Dana"_s);
    EXPECT_TRUE(escort->isValid());
}

TEST_F(QuestionsTest, ARefusedTextIsMarkedOnlyOnceItsFieldIsLeftAndThenUntilItIsMended)
{
    openTab();
    QQuickItem& field = partOf(escort);
    // Reads the property anew at each call, so the same field can be asked before and after every
    // step.
    const auto isMarked = [&] { return field.property("invalid").toBool(); };
    ui.type(field, u"Da"_s);
    EXPECT_FALSE(isMarked()) << "while it is typed and unexplained";
    ui.tap("Freezer temperature");
    EXPECT_TRUE(isMarked());
    ui.type(field, u"D"_s);
    EXPECT_TRUE(isMarked()) << "while the explanation still shows";
    ui.type(field, u"Dana\n"_s);
    EXPECT_FALSE(isMarked());
}

TEST_F(QuestionsTest, AnExplainedRefusalFollowsTheTypingUntilTheFieldIsLeftWithAGoodText)
{
    openTab();
    QQuickItem& field = partOf(escort);
    ui.type(field, u"Da"_s);
    ui.tap("Freezer temperature");
    // A good text hides the message at once, but the field has not been left yet, so the next bad
    // text brings the message straight back.
    ui.type(field, u"Dana"_s);
    EXPECT_FALSE(ui.shows("validationError") || field.property("invalid").toBool()) << "with the focus still there";
    ui.type(field, u"D"_s);
    EXPECT_TRUE(ui.shows("Enter at least 3 characters.") && field.property("invalid").toBool());

    // Enter ends the edit with a good text. That resets the field, and the next "Da" goes
    // unexplained until it is left again.
    ui.type(field, u"Dana\n"_s);
    ui.type(field, u"Da"_s);
    EXPECT_FALSE(ui.shows("validationError")) << "a mended field is explained again once it is left";
    EXPECT_EQ(escort->answer(), u""_s);
}

TEST_F(QuestionsTest, ANumberIsCheckedAsItIsTypedFromItsFirstCharacter)
{
    openTab();
    QQuickItem& field = partOf(dispensers);
    // A null message means that none is shown. The typings follow each other in one field, so the
    // minus also proves that the message for 15 goes away. The limits are 1 and 10.
    const std::pair<QString, QString> typings[]{
        {u"0"_s, u"This number is too small."_s},
        {u"15"_s, u"This number is too large."_s},
        {u"-"_s, QString()},
        {u"7"_s, QString()},
    };
    for (const auto& [typed, message] : typings) {
        ui.type(field, typed);
        EXPECT_EQ(ui.shows("validationError"), !message.isNull()) << typed.toStdString();
        EXPECT_EQ(field.property("invalid").toBool(), !message.isNull()) << typed.toStdString();
        if (!message.isNull())
            EXPECT_TRUE(ui.shows(message)) << typed.toStdString();
    }
    EXPECT_EQ(dispensers->answer(), u"7"_s);
}

TEST_F(QuestionsTest, GoingBackAsksToCloseTheInspection)
{
    View& view = openTab();
    int requests = 0;
    addEventListener<ConfirmCloseInspection>(view.navigator(), [&] { ++requests; });
    // The system's back and the button on the screen each send one request. Neither closes the tab
    // by itself, or the button would be gone by the second step.
    ui.back();
    ui.tap("Back");
    EXPECT_EQ(requests, 2);
}

TEST_F(QuestionsTest, OutlivesTheInspection)
{
    openTab();
    ui.type(partOf(escort), u"Dana"_s);
    // The open tab loses its inspection with a field in use and has to survive a further tap.
    // Opened again, it finds no questions.
    appData.clearInspection();
    ui.tap("Yes");

    openTab();
    EXPECT_FALSE(ui.shows("questionDisplay"));
}

TEST_F(QuestionsTest, AFormHearsOfTheUsersChangesOnly)
{
    ui.defineScreen(u"Form"_s, uR"(import Vadezod.Questions
        View { FormScroller { anchors.fill: parent; QuestionBlocks {} } })"_s);
    auto& list = *ui.open({u"Form"_s, {}}).findChild<QuestionList*>();
    // The spy is attached before the list is filled, so that signals sent during loading would be
    // counted too.
    const QSignalSpy changes(&list, &QuestionList::answerChanged);
    // A null text and a Windows line break are values that a field might rewrite as it loads or
    // loses the focus. Neither may count as a change by the user.
    escort->setAnswer({});
    remarks->setAnswer(u"Two\r\nlines"_s);
    list.setTemplates(templates);
    ui.tap(partOf(remarks));
    ui.tap(partOf(escort));
    ui.tap("Custom questions");
    EXPECT_EQ(changes.size(), 0);

    ui.tap("Soap");
    EXPECT_EQ(changes.size(), 1);

    ui.type(partOf(temperature), u"4"_s);
    list.setTemplates({templates.last()});
    ui.settle();
    exits->setAnswer(u"1"_s);
    // One change came from Soap and one from the single character 4. Swapping the templates and
    // setting an answer from code added none.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(ui.findAll("questionDisplay").size(), 5);
    EXPECT_EQ(ui.textOf(partOf(temperature)), u"4"_s);
}

TEST_F(QuestionsTest, TheReadOnlyViewListsAnsweredQuestionsUnderTheirHeadings)
{
    ui.open(routes::viewOnlyCustomQuestions(templates));
    EXPECT_TRUE(ui.shows("No questions were answered"));

    exits->setPrompt(u"Exits clear?"_s);
    // The tags have to appear as typed, which shows that an answer is not rendered as rich text.
    exits->setAnswer(u"<b>No</b>"_s);
    ui.open(routes::viewOnlyCustomQuestions(templates));
    // The match is exact, so headings without an answered question have to be absent as well.
    EXPECT_THAT(ui.texts(&ui.find("answerCards")), ElementsAre(u"Site\nsafety"_s, u"* Exits clear?"_s, u"<b>No</b>"_s));
}

TEST_F(QuestionsTest, TheReadOnlyViewCanListUnansweredQuestionsToo)
{
    ui.defineScreen(u"All"_s, uR"(import Vadezod.Questions
        ViewOnlyCustomQuestionsScreen { showUnansweredQuestions: true })"_s);
    ui.open({u"All"_s, templates});
    EXPECT_TRUE(ui.shows("Site\nsafety"));
    EXPECT_TRUE(ui.shows("Remarks"));
}

} // namespace
} // namespace vz::test
