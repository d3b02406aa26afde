/*
 * Pins down how texts are read as numbers and how numbers and lists of ids are written as text,
 * mostly at the edges: signs, overflow, halves and null.
 */
#include "platform/records/Conversions.h"
#include "support/Fixture.h"

#include <cmath>

namespace vz::test {
namespace {

TEST(ConversionsTest, ReadsTheLeadingDigitsOfAText)
{
    // No number results when no digit follows the optional sign, or when the digits exceed what
    // qint64 holds, about 9.2e18.
    const std::pair<QString, std::optional<qint64>> cases[] = {
        {u" 12 m"_s, 12},
        {u"-3.9"_s, -3},
        {u"+4"_s, 4},
        {u"m12"_s, {}},
        {u"+-4"_s, {}},
        {QString(), {}},
        {u"99999999999999999999"_s, {}},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(leadingInteger(text), number) << qPrintable(text);
    EXPECT_EQ(leadingInteger(u"ffx", 16), 255);
}

TEST(ConversionsTest, ReadsAWholeTextAsANumber)
{
    // Blanks around the number are allowed and an empty text counts as 0, but other leftovers give
    // NaN.
    EXPECT_EQ(numberOf(u" 1.5 "), 1.5);
    EXPECT_EQ(numberOf(u""), 0);
    for (const auto* text : {u"12 m", u"1,5", u"inf"})
        EXPECT_TRUE(std::isnan(numberOf(text)));
}

TEST(ConversionsTest, WritesNumbersShortAndRoundsHalvesUp)
{
    EXPECT_EQ(shortestDecimal(1e6), "1000000");
    EXPECT_EQ(shortestDecimal(0.1), "0.1");
    EXPECT_EQ(shortestDecimal(-0.0), "0");
    // Halves go towards positive infinity, so -2.5 becomes -2 and not -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(fixedDecimal(0.125, 2), "0.13");
    EXPECT_EQ(fixedDecimal(-0.04, 1), "0.0");
}

TEST(ConversionsTest, JoinsIdsWithCommasAndNoneAsAnEmptyText)
{
    EXPECT_EQ(commaSeparated({u"4"_s, u"7"_s}), "4,7");
    // Both a missing list and a list of one empty id give a text that is empty but not null.
    for (const QStringList& none : {QStringList(), QStringList{u""_s}}) {
        EXPECT_FALSE(commaSeparated(none).isNull());
        EXPECT_TRUE(commaSeparated(none).isEmpty());
    }
}

} // namespace
} // namespace vz::test
