/*
 * Loads small QML forms through the driver `ui` and drives them as a user would, then reads back
 * the properties of the items. The tests cover text fields with and without a length limit, the
 * wrapping of a field's label, and a scroller that keeps the focused field in sight. Checks on
 * layout or scrolling that follow a change of focus or size call settle() first.
 */
#include "support/ui/TestWindow.h"

namespace vz::test {
namespace {

using FormsTest = WindowFixture;

TEST_F(FormsTest, ClearingASearchCountsAsAnEdit)
{
    const View& view = ui.load(uR"(
        property string query
        SearchField { objectName: "search"; text: view.query; onTextEdited: view.query = text }
    )"_s);
    ui.type("search", u"lobby"_s);
    EXPECT_EQ(view.property("query"), u"lobby"_s);
    // The query is written by onTextEdited alone, so it empties here just if clearing emits that
    // signal too.
    ui.tap("Clear");
    EXPECT_EQ(view.property("query"), u""_s);
    EXPECT_TRUE(ui.shows("Search"));
}

TEST_F(FormsTest, ATextAreaTakesNoTypingBeyondItsLimitButKeepsALongerTextItWasGiven)
{
    // The stored text has 11 characters against a limit of 5, so the limit must not be applied to
    // text set by the program.
    ui.load(uR"(TextArea { objectName: "notes"; maximumLength: 5; text: "Stored note" })"_s);
    ui.tap("notes");
    ui.pressKey(Qt::Key_X);
    EXPECT_EQ(ui.textOf("notes"), u"Stored note"_s);
    // Typing here replaces the stored note, and the first five characters are what the limit lets
    // in.
    ui.type("notes", u"Leaking tap"_s);
    EXPECT_EQ(ui.textOf("notes"), u"Leaki"_s);
}

// The area would lay out all of a long paste before dropping what is too much.
TEST_F(FormsTest, APasteBeyondTheLimitIsCutBeforeTheTextAreaHoldsIt)
{
    // Each case gives the selection in "se", the pasted text and the result. After the text there
    // is room for 5 - 2 = 3 units, hence "Lea"; over the whole selection there is room for 5. The
    // emoji takes two units, so after "ab" just one is left and the pair is dropped whole.
    const std::tuple<const char*, int, int, QString, QString> cases[] = {
        {"after the text", 2, 2, u"Leaking tap"_s, u"seLea"_s},
        {"over a selection", 0, 2, u"Leaking tap"_s, u"Leaki"_s},
        {"that would split a pair", 2, 2, u"ab\U0001F6B0"_s, u"seab"_s},
        {"that fits", 1, 1, u"ab"_s, u"sabe"_s},
    };
    for (const auto& [name, selectionStart, selectionEnd, pasted, expected] : cases) {
        SCOPED_TRACE(name);
        ui.load(uR"(TextArea {
            property int longest
            objectName: "notes"
            maximumLength: 5
            text: "se"
            onTextChanged: longest = Math.max(longest, length)
        })"_s);
        QQuickItem& area = ui.find("notes");
        ui.tap(area);
        QMetaObject::invokeMethod(&area, "select", Q_ARG(int, selectionStart), Q_ARG(int, selectionEnd));
        ui.paste(pasted);
        EXPECT_EQ(ui.textOf(area), expected);
        // The cursor belongs behind the inserted part, whose length is the result less what was
        // kept of "se". For "sabe" that is 1 + 4 - 2 + 1 - 1 = 3.
        EXPECT_EQ(area.property("cursorPosition"),
                  selectionStart + expected.size() - 2 + selectionEnd - selectionStart);
        // The handler keeps the greatest length ever held, so a paste that is cut only afterwards
        // fails here even when the final text is right.
        EXPECT_LE(area.property("longest").toInt(), 5);
    }
}

TEST_F(FormsTest, TheMarkOfARequiredFieldKeepsToTheLastWordOfItsLabel)
{
    // Just wide enough for the label without its mark.
    ui.load(uR"(ColumnLayout {
        width: Math.ceil(caption.implicitWidth) + 1
        Label { id: caption; text: "Service location"; font.pixelSize: Theme.fontSmall }
        LabelledField { label: caption.text; mandatory: true }
    })"_s);
    QQuickItem& marked = ui.find("fieldLabel");

    EXPECT_EQ(marked.property("lineCount"), 2);
    // contentWidth is that of the widest line. With the mark alone on line two, line one would
    // hold the whole label and be about as wide as the caption; with the last word moved down as
    // well, both lines are clearly shorter.
    EXPECT_LT(marked.property("contentWidth").toDouble(), ui.find("Service location").width() / 1.5)
        << "The mark stands alone on the second line.";
}

TEST_F(FormsTest, TheScrollerFollowsTheFocusAndTheCursor)
{
    ui.load(uR"(FormScroller {
        objectName: "form"; width: 360; height: 300
        TextInputField { objectName: "first" }
        Item { implicitHeight: 600 }
        TextArea { objectName: "notes" }
    })"_s);
    QQuickItem& notes = ui.find("notes");
    const auto bottomOfNotes = [&] { return notes.mapToScene({0, notes.height()}).y(); };
    notes.forceActiveFocus();
    ui.settle();
    EXPECT_EQ(bottomOfNotes(), 284);

    ui.type("notes", u"line\n"_s.repeated(25));
    // The area is now taller than the scroller and cannot be shown whole, so the end with the
    // cursor has to win.
    EXPECT_GT(notes.height(), 300);
    EXPECT_NEAR(bottomOfNotes(), 290, 10);

    // Neither focus nor cursor moves here; the change of height alone must bring the cursor back
    // into sight.
    ui.find("form").setHeight(200);
    ui.settle();
    EXPECT_NEAR(bottomOfNotes(), 190, 10);

    ui.find("first").forceActiveFocus();
    ui.settle();
    EXPECT_EQ(ui.find("form").property("contentY"), 0);
}

} // namespace
} // namespace vz::test
