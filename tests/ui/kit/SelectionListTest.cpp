/*
 * Tests the picker that unfolds into a spinning list, and the simpler filter button. The main
 * fixture puts the picker low in a scrolling form, with a button above it that counts its taps,
 * and a spy records the change signals. Choices made by the user are expected to emit a change,
 * choices made by the program are not. Further tests cover models that shrink, run empty or are
 * deleted, and subtitles that wrap.
 */
#include "ui/kit/pickers/SelectionList.h"

#include "support/ui/Pickers.h"
#include "support/ui/TestWindow.h"
#include "ui/kit/pickers/FilterButton.h"
#include "ui/models/RowModel.h"

#include <QSignalSpy>

namespace vz::test {
namespace {

using namespace std::chrono_literals;

constexpr double row = VZSpinnerList::rowHeight();

class SelectionListTest : public WindowFixture {
protected:
    // Looks inside the picker, since other items could carry the same name. The same tap opens a
    // closed picker and closes an open one.
    void tapRow() { ui.tap(ui.find("titleGroup", &picker)); }
    void tapOutside() { ui.tap("outside"); }

    // The filler of 452 puts the picker so low that its open list would run past the bottom of the
    // window, which forces the form to scroll.
    View& view = ui.load(uR"(
        property int taps
        Flickable {
            objectName: "scroller"; anchors.fill: parent; contentHeight: column.height
            ColumnLayout {
                id: column; width: parent.width; spacing: 0
                Item { implicitHeight: 452 }
                Button { objectName: "outside"; onClicked: ++view.taps }
                SelectionList { title: "Floor"; dataProvider: ["None", "First", "Second", "Third", "Fourth", "Fifth"] }
            }
        }
    )"_s);
    SelectionList& picker = *view.findChild<SelectionList*>();
    QSignalSpy changes{&picker, &SelectionList::change};
};

TEST_F(SelectionListTest, OpensIntoViewAndClosesOnTheTappedRow)
{
    for (const auto pointer : {UiDriver::Pointer::Mouse, UiDriver::Pointer::Touch}) {
        ui.usePointer(pointer);
        // The pass before left First selected, and choosing it again would be no change.
        picker.setSelectedIndex(0);
        changes.clear();
        tapRow();
        // Open, the picker is 195 high and ends exactly at the lower edge of the window, at 640.
        EXPECT_EQ(picker.mapRectToScene(picker.boundingRect()), QRectF(0, 640 - 195, 360, 195));

        ui.tap("First");
        EXPECT_FALSE(picker.isOpen());
        EXPECT_EQ(ui.texts(&picker), QStringList{u"First"_s});
        EXPECT_EQ(changes.size(), 1);
    }
}

TEST_F(SelectionListTest, ASpinCountsAtOnceAndDoesNotScrollTheForm)
{
    for (const auto pointer : {UiDriver::Pointer::Mouse, UiDriver::Pointer::Touch}) {
        ui.usePointer(pointer);
        picker.setSelectedIndex(3);
        changes.clear();
        tapRow();
        const QPointF place = ui.centreOf("list");
        // Dragging down by 1.7 rows leads from index 3 to 1.3, and the list settles on the nearest
        // row, 1, which is First.
        ui.drag("list", {0, 1.7 * row});
        // The list sits inside a Flickable; had that taken the drag, the centre of the list would
        // have moved.
        EXPECT_EQ(ui.centreOf("list"), place);
        EXPECT_EQ(picker.selectedItem(), u"First"_s);
        EXPECT_TRUE(picker.isOpen());

        tapRow();
        EXPECT_FALSE(picker.isOpen());
        EXPECT_EQ(changes.size(), 2);
    }
}

TEST_F(SelectionListTest, AThrowCoastsOnButNotPastTheEnd)
{
    tapRow();
    const QPointF start = ui.centreOf("list");
    ui.press(start);
    // Gives the movement a duration, from which a speed can be worked out. One row in 20 ms is
    // fast enough to carry the list from None to the last row, where it must stop.
    clock.advance(20ms);
    ui.moveTo(start - QPointF(0, row));
    ui.release();
    EXPECT_EQ(picker.selectedItem(), u"Fifth"_s);
}

TEST_F(SelectionListTest, WithConfirmationOnlyOkCounts)
{
    picker.setProperty("confirmSelection", true);
    // Three ways to leave without OK: the picker's own row, the cancel button and a tap elsewhere.
    const std::function<void()> waysOut[] = {[&] { tapRow(); }, [&] { ui.tap("CANCEL"); }, [&] { tapOutside(); }};
    for (const auto& leave : waysOut) {
        tapRow();
        // The row of confirmation buttons adds 40 to the usual 195.
        EXPECT_EQ(picker.height(), 235);
        ui.tap("First");
        EXPECT_TRUE(picker.isOpen());
        leave();
        EXPECT_FALSE(picker.isOpen());
    }
    // The tap outside closes the picker and still reaches the button under it.
    EXPECT_EQ(view.property("taps"), 1);
    EXPECT_EQ(picker.selectedIndex(), 0);
    EXPECT_EQ(changes.size(), 0);

    choose(ui, picker, u"Fourth"_s);
    EXPECT_EQ(picker.selectedIndex(), 4);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(SelectionListTest, ClearChoosesTheFirstRowWhichTheSubtitleMayHide)
{
    for (const char* setting : {"useSubtitle", "useClearButton"})
        picker.setProperty(setting, true);
    picker.setProperty("showDefaultSubtitle", false);
    picker.setSelectedItem(u"Third"_s);
    // Roof is not among the rows, so the request is ignored and Third stays selected.
    picker.setSelectedItem(u"Roof"_s);
    EXPECT_EQ(ui.texts(&picker), QStringList({u"Floor"_s, u"Third"_s}));

    tapRow();
    ui.tap("CLEAR");
    // CLEAR selects None, the first row, and with showDefaultSubtitle off that row is not shown as
    // a subtitle.
    EXPECT_EQ(ui.texts(&picker), QStringList{u"Floor"_s});
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(SelectionListTest, IgnoresTheRowWhileItOpens)
{
    ui.holdAnimations();
    tapRow();
    // Comes while the list is still unfolding. If it counted, it would close the picker again.
    tapRow();
    ui.holdAnimations(false);
    ui.settle();
    EXPECT_TRUE(picker.isOpen());
}

TEST_F(SelectionListTest, TheProgramsChoicesAreSilent)
{
    // Changes the selection from within the signal. The index -1 ends up as 0, and since this
    // choice is the program's it emits nothing; otherwise the handler would call itself.
    QObject::connect(&picker, &SelectionList::change, [&] { picker.setSelectedIndex(-1); });
    choose(ui, picker, u"Second"_s);
    EXPECT_EQ(picker.selectedIndex(), 0);

    picker.setSelectedIndex(2);
    // Setting equal data keeps the selected row. Different data, as below, starts again at the
    // first row, and numbers are shown as text.
    picker.setDataProvider(picker.dataProvider());
    EXPECT_EQ(picker.selectedIndex(), 2);
    picker.setDataProvider(QVariantList{10, 25, 50});
    EXPECT_EQ(ui.texts(&picker), QStringList{u"10"_s});
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(SelectionListTest, FollowsAModelAndIsDisabledWithoutRows)
{
    // The rows are plain strings, so the role "name" returns the row itself.
    RowModel<QString> floors{{"name", std::identity()}};
    picker.setLabelField(u"name"_s);
    picker.setDataProvider(QVariant::fromValue(&floors));
    EXPECT_FALSE(picker.isEnabled());
    EXPECT_TRUE(ui.shows("No available items"));

    floors.setRows({u"Cellar"_s, u"Roof"_s});
    choose(ui, picker, u"Roof"_s);
    // Removes the selected row, after which the picker falls back to one that still exists.
    floors.removeAt(1);
    EXPECT_EQ(ui.texts(&picker), QStringList{u"Cellar"_s});
}

TEST_F(SelectionListTest, OffersNothingOnceItsModelIsGone)
{
    auto* floors = new RowModel<QString>{{"name", std::identity()}};
    floors->setRows({u"Cellar"_s, u"Roof"_s});
    picker.setLabelField(u"name"_s);
    picker.setDataProvider(QVariant::fromValue(floors));
    picker.setSelectedIndex(1);
    // The picker still refers to the model at this point. It must notice the deletion and behave
    // as with an empty model, not read rows that are gone.
    delete floors;
    EXPECT_EQ(picker.count(), 0);
    EXPECT_FALSE(picker.selectedItem().isValid());
    EXPECT_FALSE(picker.isEnabled());
    EXPECT_TRUE(ui.shows("No available items"));
}

using WrappingSelectionListTest = WindowFixture;

TEST_F(WrappingSelectionListTest, TakesTwoLinesBeforeItCutsAndKeepsItsWheels)
{
    ui.load(uR"(
        Column {
            SelectionList {
                objectName: "wrapping"; width: 220; useSubtitle: true; wrapMode: Text.Wrap; title: "Partial inspections"
                dataProvider: ["Unrated counted as not applicable", "Unrated get the default score of the location for each service"]
            }
            SelectionList {
                objectName: "oneLine"; width: 220; useSubtitle: true; title: "Partial inspections"
                dataProvider: ["Unrated counted as not applicable"]
            }
        }
    )"_s);
    // A dynamic_cast to a reference throws if the item is of another type, so a wrong name fails
    // here and not later.
    auto& wrapping = dynamic_cast<SelectionList&>(ui.find("wrapping"));
    const QQuickItem& subtitle = ui.find("subtitle", &wrapping);
    EXPECT_EQ(subtitle.property("lineCount"), 2);
    EXPECT_FALSE(subtitle.property("truncated").toBool());
    // The picker without wrapMode has one line and cuts this text, which the wrapping one shows in
    // full on two.
    EXPECT_TRUE(ui.find("subtitle", &ui.find("oneLine")).property("isTruncated").toBool());
    EXPECT_GT(wrapping.height(), ui.find("oneLine").height());

    wrapping.setSelectedIndex(1);
    EXPECT_EQ(subtitle.property("lineCount"), 2);
    // The second entry is too long even for two lines. The subtitle is then cut and does not grow
    // to a third.
    EXPECT_TRUE(subtitle.property("truncated").toBool());

    for (const char* picker : {"wrapping", "oneLine"})
        ui.tap(ui.find("titleGroup", &ui.find(picker)));
    // The taller closed row must not change the size of the wheels once both pickers are open.
    EXPECT_EQ(ui.find("spinner", &wrapping).height(), ui.find("spinner", &ui.find("oneLine")).height());
}

using FilterButtonTest = WindowFixture;

TEST_F(FilterButtonTest, ReportsEachChangeOfItsIndexOnce)
{
    auto& button = *ui.load(uR"(
        FilterButton {
            title: "Area"; labelField: "name"; dataProvider: [{name: "Any"}, {name: "Lobby"}]
            onClicked: selectedIndex = 1
        }
    )"_s)
                        .findChild<FilterButton*>();
    const QSignalSpy changes(&button, &FilterButton::change);
    ui.tap("Area");
    // The button now shows Lobby, and this click sets index 1 once more. Setting the same index
    // must not be reported again.
    ui.tap("Lobby");
    EXPECT_EQ(changes.size(), 1);

    // Unlike the picker above, the filter button drops its selection when the item is unknown, and
    // reports that as a change.
    button.setSelectedItem(u"Elsewhere"_s);
    EXPECT_FALSE(button.selectedItem().isValid());
    EXPECT_EQ(changes.size(), 2);
}

} // namespace
} // namespace vz::test
