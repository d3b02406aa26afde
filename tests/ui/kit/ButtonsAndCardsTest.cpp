/*
 * Loads small QML snippets into a phone-sized window and checks how buttons, choices, an empty
 * state and a titled card respond to taps, tight widths and changed properties. Handlers in a
 * snippet leave counts or texts on the surrounding `view`, where the test reads them back.
 */
#include "support/ui/TestWindow.h"
#include "ui/theme/IconText.h"

namespace vz::test {
namespace {

using ButtonsAndCardsTest = WindowFixture;

TEST_F(ButtonsAndCardsTest, ATransparentButtonTakesTapsUpToSixPointsOutside)
{
    const View& view = ui.load(uR"(
        property int taps
        TransparentButton { x: 100; y: 100; iconOnly: true; glyph: IconText.trash; onClicked: ++view.taps }
    )"_s);
    for (const auto pointer : {UiDriver::Pointer::Mouse, UiDriver::Pointer::Touch}) {
        ui.usePointer(pointer);
        // On the left, 95 is 5 points from the edge at 100 and counts, while 92 is 8 away and does
        // not; 129 and 132 do the same on the right. Two hits for each of two pointers make 4.
        for (const int x : {92, 95, 129, 132})
            ui.tapAt(QPointF(x, 110));
    }
    EXPECT_EQ(view.property("taps"), 4);
}

TEST_F(ButtonsAndCardsTest, ALabelALittleTooLongShrinksAndOneFarTooLongIsCut)
{
    ui.load(uR"(
        Column {
            Button { text: "Enregistrer pour plus tard"; glyph: IconText.save; width: implicitWidth * 0.92 }
            Button { text: "Terminer et téléverser"; width: implicitWidth * 0.6 }
        }
    )"_s);
    const QQuickItem& shrunk = ui.find("Enregistrer pour plus tard");
    EXPECT_FALSE(shrunk.property("truncated").toBool());
    // fontInfo gives the size really drawn after fitting. At 92 % of its natural width the label
    // stays whole in a smaller font; at 60 % shrinking no longer suffices.
    EXPECT_LT(shrunk.property("fontInfo").toMap().value(u"pixelSize"_s).toInt(), 15);
    EXPECT_TRUE(ui.find("Terminer et téléverser").property("truncated").toBool());
}

TEST_F(ButtonsAndCardsTest, ChoicesFlipOnATapAndShowIt)
{
    const View& view = ui.load(uR"(
        property string changes
        Column {
            CheckBox { objectName: "box"; text: "Mopped" }
            RadioButton { objectName: "yes"; text: "Yes"; checked: true }
            RadioButton { text: "No" }
            SelectableButton { text: "Filter"; onChange: view.changes += selected ? "+" : "-" }
        }
    )"_s);
    for (const char* label : {"Mopped", "No", "Filter", "Filter"})
        ui.tap(label);
    EXPECT_EQ(ui.textOf(ui.find("choiceGlyph", &ui.find("box"))), IconText::checkbox);
    // "Yes" starts checked, so its outline can only come from the tap on "No".
    EXPECT_EQ(ui.textOf(ui.find("choiceGlyph", &ui.find("yes"))), IconText::radioOutline);
    EXPECT_EQ(view.property("changes"), u"+-"_s);
}

TEST_F(ButtonsAndCardsTest, AnEmptyStateOutlivesLosingItsParentWithoutAWarning)
{
    // As when the screen around it is taken down; any QML warning fails the test.
    ui.load(
        uR"(Item { objectName: "area"; width: 300; height: 300; EmptyState { objectName: "empty"; title: "None" } })"_s);
    QQuickItem& empty = ui.find("empty");
    // A width shows that the item was laid out before it loses its parent.
    EXPECT_GT(empty.width(), 0);
    empty.setParentItem(nullptr);
    ui.settle();
}

TEST_F(ButtonsAndCardsTest, ACardMakesRoomOnlyForTheHeaderItHas)
{
    ui.load(uR"(TitledContainer { objectName: "titled"; width: 300; padding: 10; Item { implicitHeight: 50 } })"_s);
    QQuickItem& titled = ui.find("titled");
    // 50 of content plus 10 of padding above and below; an absent title adds nothing.
    EXPECT_EQ(titled.height(), 70);

    titled.setProperty("title", u"Notes"_s);
    EXPECT_EQ(ui.find("Notes").x(), 6);
    EXPECT_NEAR(ui.find("card").y(), ui.find("Notes").height() + 6, 1);

    titled.setProperty("subTitle", u"Private"_s);
    EXPECT_NEAR(ui.find("card").y(), ui.find("Notes").height() + ui.find("Private").height() + 4, 2);
    // The header takes its room outside the card, whose own height is unchanged.
    EXPECT_EQ(ui.find("card").height(), 70);
}

} // namespace
} // namespace vz::test
