/*
 * Covers how ratings are ordered and looked up, how many columns their chips are laid out in, and
 * how the notes editor behaves with and without an entry to write to. The scale and column tests
 * are plain calculations; the notes tests need a window.
 */
#include "features/ratings/InspectionDetailNotesView.h"
#include "features/ratings/RatingLook.h"
#include "features/ratings/RatingScale.h"
#include "model/templates/InspectionDetail.h"
#include "support/ui/TestWindow.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

Ref<CustomRating> rating(const QString& id, int orderID)
{
    auto made = make<CustomRating>();
    made->setId(id);
    made->setOrderID(orderID);
    return made;
}

TEST(RatingScale, SortsByOrderAsNumbersAndFindsARatingByItsId)
{
    CustomRatingTemplate ratingTemplate;
    // The orders are 10, 12, 3 and 1. Compared as text, 10 and 12 would come before 3 and put id 6
    // last.
    ratingTemplate.setCustomRatings({{u"-1"_s, rating(u"-1"_s, 10)},
                                     {u"5"_s, rating(u"5"_s, 12)},
                                     {u"6"_s, rating(u"6"_s, 3)},
                                     {u"7"_s, rating(u"7"_s, 1)}});
    const RatingScale scale = RatingScale::sortedFrom(ratingTemplate);

    int position = 0;
    for (const QString& id : {u"7"_s, u"6"_s, u"-1"_s, u"5"_s})
        EXPECT_EQ(scale.positionOf(rating(id, 0)), position++);
    EXPECT_EQ(scale.positionOf(nullptr), -1);
    // The position for "not found" can be passed straight back and yields no rating.
    EXPECT_FALSE(scale.at(-1));
}

TEST(RatingLook, ChoosesColumnsThatLeaveNoChipAloneAndFitThePopOver)
{
    struct Case {
        int count;
        bool isTablet;
        int windowWidth, inRow, inPopOver;
    };
    for (const auto& [count, isTablet, width, inRow, inPopOver] :
         {Case{3, false, 360, 5, 3}, Case{5, false, 300, 5, 4}, Case{6, false, 320, 4, 4}, Case{9, false, 360, 5, 5},
          Case{11, false, 360, 4, 4}, Case{6, true, 1024, 6, 5}, Case{7, true, 1024, 5, 5}}) {
        EXPECT_EQ(RatingLook::columns(count, isTablet), inRow) << count;
        EXPECT_EQ(RatingLook::popOverColumns(count, isTablet, width), inPopOver) << count;
    }
}

using DetailNotesTest = WindowFixture;

TEST_F(DetailNotesTest, EveryEditIsWrittenAtOnceAndTheBackgroundClosesTheEditor)
{
    const auto detail = make<InspectionDetail>();
    // The label is loaded first so that there is a screen beneath the editor to return to.
    ui.load(u"Label { text: 'Below' }"_s).push(routes::inspectionDetailNotes({u"Old"_s, u"Bins"_s, detail}));
    ui.settle();
    EXPECT_TRUE(ui.find("notesInput").hasActiveFocus());

    ui.type("notesInput", u"Lid missing"_s);
    // The entry is read while the editor is still open, so the text cannot have waited for
    // closing.
    EXPECT_EQ(detail->notes(), u"Lid missing"_s);
    emit device.deactivated();
    ui.settle();
    EXPECT_TRUE(ui.shows("Below"));
}

TEST_F(DetailNotesTest, NotesWithoutAnEntryCanOnlyBeRead)
{
    // No detail is passed, so there is nowhere to write to and the key press must leave the text
    // alone.
    ui.open(routes::inspectionDetailNotes({u"Old"_s, u"Bins"_s}));
    ui.tap("notesInput");
    ui.pressKey(Qt::Key_Backspace);
    EXPECT_EQ(ui.textOf("notesInput"), u"Old"_s);
}

} // namespace
} // namespace vz::test
