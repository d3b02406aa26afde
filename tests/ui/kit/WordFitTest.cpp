#include "ui/kit/WordFit.h"
#include "ui/kit/MiddleTruncation.h"

#include "support/ui/TestWindow.h"

namespace vz::test {
namespace {

/// Every 16-bit unit is as wide as the pixel size.
double widthOf(const QString& text, int pixelSize)
{
    return double(text.size()) * pixelSize;
}

TEST(WordFit, TakesTheLargestSizeAtWhichTheWidestWordFits)
{
    const std::tuple<QString, double, int> cases[] = {
        {u"ab cd"_s, 20, 10},
        {u"abcd ef"_s, 36, 9},
        {u"abcd ef"_s, 32, 8},
        {u"abcd ef"_s, 31, 0},
        // A line may break after a hyphen, so neither half has to fit with the other.
        {u"abc-def"_s, 40, 10},
        {u""_s, 0, 10},
    };
    for (const auto& [text, width, size] : cases)
        EXPECT_EQ(wordFittingPixelSize(text, width, 10, 8, widthOf), size) << text.toStdString() << ' ' << width;
}

using WrappedLabelTest = WindowFixture;

TEST_F(WrappedLabelTest, ANameBreaksBetweenWordsOnlyAndIsNeverCutOff)
{
    ui.load(uR"(NameValueListFormItemRenderer { objectName: "row"; value: "Tomás Ferreira" })"_s);
    QQuickItem& row = ui.find("row");
    QQuickItem& name = ui.find("nameLabel");
    const QString word = u"Inspeccionado"_s;
    const auto wordWidth = [&](int size) {
        QFont font(u"Montserrat"_s);
        font.setPixelSize(size);
        return MiddleTruncation::widthOf(word, font);
    };
    // The name takes 40% of the row, less a padding of 10 on each side: the word fits at 14 but not at 15.
    row.setWidth((wordWidth(14) + wordWidth(15)) / 2 / 0.4 + 20 / 0.4);

    const std::tuple<QString, int, int> cases[] = {
        {u"Tipo"_s, 15, 1},
        {word, 14, 1},
        {word + u" por"_s, 14, 2},
    };
    const auto expectShown = [&](const QString& text, int size) {
        row.setProperty("name", text);
        EXPECT_EQ(name.property("font").value<QFont>().pixelSize(), size) << text.toStdString();
        EXPECT_LE(name.property("contentWidth").toDouble(), name.width()) << text.toStdString();
        return name.property("lineCount").toInt();
    };
    for (const auto& [text, size, lines] : cases)
        EXPECT_EQ(expectShown(text, size), lines) << text.toStdString();
    // A word that no size lets fit breaks where it must, at the full size.
    EXPECT_GE(expectShown(word.repeated(3), 15), 3);
    // The word stands whole on the first line.
    row.setProperty("name", word + u" por"_s);
    EXPECT_GE(name.property("contentWidth").toDouble(), wordWidth(14) - 1);
}

} // namespace
} // namespace vz::test
