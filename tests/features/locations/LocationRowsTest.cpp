/*
 * Location names go in and the names of the resulting rows come out, joined with bars, so that
 * order, headings and repeats show in a single string. The fixture builds and arranges the
 * locations; the tests then compare the rows, search them or look up a letter in them.
 */
#include "features/locations/list/LetterIndex.h"
#include "model/locations/ServiceLocationBase.h"
#include "support/Fixture.h"
#include "ui/theme/IconText.h"

namespace vz::test {
namespace {

class Rows : public Fixture {
protected:
    /// The ids count up from 9. A name that ends in "*" is a favourite.
    static LocationRows arrange(const QStringList& names)
    {
        const RefList<ServiceLocationListBase> locations;
        for (QString name : names) {
            const auto location = make<ServiceLocationListBase>();
            location->setId(QString::number(9 + locations.size()));
            // The star is read before the name loses it, since remove() changes the loop's own
            // copy in place.
            location->setFavorite(name.endsWith(u'*'));
            location->setName(name.remove(u'*'));
            locations.append(location);
        }
        return arrangeLocations(locations);
    }

    static QString namesOf(const LocationRows& rows)
    {
        QStringList names;
        for (const LocationRow& row : rows)
            names.append(row.name);
        return names.join(u'|');
    }
};

TEST_F(Rows, AreAlphabeticalWhateverTheCaseAndThenByIdAsText)
{
    // Dock has the id 9 and dock the id 10. Their names tie, and as text "10" sorts before "9", so
    // dock comes first.
    EXPECT_EQ(namesOf(arrange({"Dock", "dock", "Zoo", "École", "apple"})), "apple|dock|Dock|École|Zoo");
}

TEST_F(Rows, ShowAFavoriteTwiceButASearchFindsItOnce)
{
    const LocationRows rows = arrange({"Pier", "Oak Street*", "Acme*", "Soak Spa"});
    EXPECT_EQ(namesOf(rows), "Favorites|Acme|Oak Street|All service locations|Acme|Oak Street|Pier|Soak Spa");
    // A search also matches inside a word, as in Soak, and leaves out the headings.
    EXPECT_EQ(namesOf(searchLocations(rows, u"OAK"_s)), "Oak Street|Soak Spa");
    EXPECT_EQ(namesOf(searchLocations(rows, u"favor"_s)), "");
}

TEST_F(Rows, AreFoundByASearchWhateverTheCaseOfEitherAndOnlyThen)
{
    // The first name holds every letter from A to Z. The characters @, [ and ] differ from `, {
    // and } by the same single bit as A from a, so folding case by that bit alone would wrongly
    // match the two texts.
    const LocationRows rows = arrange({"THE QUICK BROWN FOX JUMPS OVER A LAZY DOG", "@Dock [9]", "ÉCOLE Ünïon"});
    const struct {
        QString search, expected;
    } cases[]{
        {"the quick brown fox jumps over a lazy dog", "THE QUICK BROWN FOX JUMPS OVER A LAZY DOG"},
        {"ThE qUiCk", "THE QUICK BROWN FOX JUMPS OVER A LAZY DOG"},
        {"@dOCK [9]", "@Dock [9]"},
        {"`dock {9}", ""},
        {"école ünïon", "ÉCOLE Ünïon"},
        {"ÉCOLE ÜNÏON", "ÉCOLE Ünïon"},
    };
    for (const auto& [search, expected] : cases)
        EXPECT_EQ(namesOf(searchLocations(rows, search)), expected) << qPrintable(search);
}

TEST_F(Rows, AreReachedByTheirLabelOrTheNearestOneBelowIt)
{
    // The starred rows are a heading at 0, Acme and Zeta at 1 and 2, a heading at 3, then 7 Eleven
    // at 4 through to Zeta at 8. No name starts with Y, so the lookup goes back to the first B at
    // 6 and not on to Z.
    const LocationRows starred = arrange({"7 Eleven", "Acme*", "Baker", "Bay", "Zeta*"});
    const LocationRows plain = arrange({"acme", "Baker", "Cove"});
    const struct {
        LocationRows rows;
        QString label;
        LetterIndex expected;
    } cases[]{
        {starred, IconText::favorite, {IconText::favorite, 0}},
        {starred, "#", {"#", 4}},
        {starred, "A", {"A", 5}},
        {starred, "Y", {"B", 6}},
        {starred, "Z", {"Z", 8}},
        {plain, IconText::favorite, {"B", 0}},
        {plain, "A", {"B", 0}},
        {plain, "B", {"B", 1}},
        {arrange({"", " Annex", "Baker"}), "A", {"#", 0}},
        {{}, "M", {}},
    };
    for (const auto& [rows, label, expected] : cases)
        EXPECT_EQ(letterIndexOf(rows, label), expected) << qPrintable(label + " in " + namesOf(rows));
}

} // namespace
} // namespace vz::test
