/*
 * Checks the function that cuts the middle out of a text, then the label that uses it. The
 * function takes its way of measuring as an argument, so the first tests pass a simple width rule
 * and can state exact results. The label is measured with real fonts, hence the tolerance there.
 */
#include "ui/kit/MiddleTruncation.h"

#include "support/ui/TestWindow.h"

namespace vz::test {
namespace {

/// Full stops are 4 wide and every other 16-bit unit 10.
double widthOf(const QString& text)
{
    return 10.0 * text.size() - 6.0 * text.count(u'.');
}

TEST(MiddleTruncation, KeepsAsMuchOfBothEndsAsFits)
{
    const QString alphabet = u"abcdefghijklmnopqrstuvwxyz"_s;
    // At 140, twelve letters and the dots take 120 + 12 = 132, and a thirteenth letter would make
    // 142. At 10 one letter is kept at either end although the result is 32 wide. Below that, and
    // for a text of two letters, the text comes back uncut.
    const std::tuple<QString, double, QString> cases[] = {
        {alphabet, 140, u"abcdef...uvwxyz"_s},
        {alphabet, 260, alphabet},
        {alphabet, 259, u"abcdefghijkl...opqrstuvwxyz"_s},
        {alphabet, 10, u"a...z"_s},
        {alphabet, 9, alphabet},
        {u"ab"_s, 12, u"ab"_s},
    };
    for (const auto& [text, width, shown] : cases)
        EXPECT_EQ(truncateTextMiddle(text, width, widthOf), shown) << width;
}

TEST(MiddleTruncation, NeverSplitsASurrogatePair)
{
    const QString text = u"\U0001F3E5"_s.repeated(12);
    // The whole text is 12 × 20 = 240 wide, so every width tried here forces a cut, and the steps
    // of 5 include many that end in the middle of a pair.
    for (int width = 10; width < 240; width += 5) {
        const QString shown = truncateTextMiddle(text, width, widthOf);
        EXPECT_TRUE(shown.contains(u"..."_s) && shown.isValidUtf16()) << width;
    }
}

using MiddleTruncatingLabelTest = WindowFixture;

TEST_F(MiddleTruncatingLabelTest, DrawsWithinItsWidthAndIsWholeWhenThereIsRoom)
{
    ui.load(uR"(MiddleTruncatingLabel { objectName: "name"; text: "Harbour Street Medical Centre, east wing" })"_s);
    QQuickItem& label = ui.find("name");
    EXPECT_FALSE(label.property("isTruncated").toBool());
    for (const double width : {90, 170, 260}) {
        label.setWidth(width);
        const QString shown = ui.texts().first();
        EXPECT_TRUE(shown.startsWith(u"Ha"_s) && shown.endsWith(u"ng"_s) && shown.contains(u"..."_s));
        // The drawn text may be up to 16 narrower than the label but not wider.
        EXPECT_NEAR(label.childItems().first()->implicitWidth(), width - 8, 8);
    }

    // A shorter text, or a larger font, is measured anew.
    label.setProperty("text", u"Harbour Street"_s);
    // The label is still 260 wide from the last pass, enough for this text until its font is
    // trebled.
    EXPECT_EQ(ui.texts().first(), u"Harbour Street"_s);
    QFont font = label.property("font").value<QFont>();
    font.setPixelSize(3 * font.pixelSize());
    label.setProperty("font", font);
    EXPECT_TRUE(label.property("isTruncated").toBool());
}

} // namespace
} // namespace vz::test
