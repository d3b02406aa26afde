/*
 * Exercises list rows and two list behaviours, pulling down to refresh and swiping a row aside to
 * delete it. The row tests read positions and pixels, while the other two fixtures load one list
 * per test and watch it through a signal spy or a log string that the QML handlers append to.
 * Several gestures run with both mouse and touch. Where duration matters, animations are held and
 * time is advanced by hand, so that the last millisecond before the end can be checked.
 */
#include "support/ui/TestWindow.h"
#include "ui/kit/lists/PullToRefreshList.h"
#include "ui/kit/lists/SwipeToDeleteItemRenderer.h"

#include <QSignalSpy>

namespace vz::test {
namespace {

constexpr UiDriver::Pointer pointers[] = {UiDriver::Pointer::Mouse, UiDriver::Pointer::Touch};

using RowTest = WindowFixture;

TEST_F(RowTest, AValueOfMoreThan45CharactersGoesBelowItsName)
{
    ui.load(uR"(NameValueListFormItemRenderer { objectName: "row"; name: "Address" })"_s);
    QQuickItem& row = ui.find("row");
    const QQuickItem& value = ui.find("valueLabel");
    // Nine times "word " is exactly 45 characters, trailing space included, which still fits
    // beside the name. The exclamation mark added below makes it 46 and moves the value under the
    // name.
    row.setProperty("value", u"word "_s.repeated(9));
    EXPECT_EQ(value.position(), QPointF(154, 10));
    EXPECT_NEAR(row.height(), value.height() + 20, 1);

    row.setProperty("value", u"word "_s.repeated(9) + u'!');
    EXPECT_EQ(value.position(), QPointF(10, 15 + ui.find("nameLabel").height()));
    EXPECT_NEAR(row.height(), value.y() + value.height() + 10, 1);
}

TEST_F(RowTest, RulesFrameTappableRowsButOnlySeparateNamesAndValues)
{
    // The lists start at y = 10 so that a rule drawn above the first row would turn up as a
    // negative number instead of falling outside the picture.
    ui.load(uR"(
        RowList { y: 10; width: 100; height: 200; model: 2; delegate: ItemRenderer { height: 50 } }
        RowList { x: 200; y: 10; width: 100; height: 200; model: 2; delegate: NameValueListFormItemRenderer { height: 50 } }
    )"_s);
    const QImage picture = ui.grab();
    const auto rulesAt = [&](int x) {
        QList<int> rules;
        for (int y = 0; y < 200; ++y) {
            if (picture.pixel(x, y) == 0xFFCCCCCC)
                rules.append(y - 10);
        }
        return rules;
    };
    // Two rows of 50 give a rule at the top, one where the second row starts and one on the last
    // pixel line, 99. The name and value rows keep just the middle one.
    EXPECT_EQ(rulesAt(5), QList({0, 50, 99}));
    EXPECT_EQ(rulesAt(205), QList({50}));
}

class PullToRefreshTest : public WindowFixture {
protected:
    // Leaves the pointer down, so that a test can look at the list in mid-pull before it releases.
    void pull()
    {
        ui.press({180, 100});
        ui.moveTo({180, 500});
    }

    // Has to be declared before the spy, which is initialised from it.
    PullToRefreshList& list = *ui.load(uR"(PullToRefreshList {
        anchors.fill: parent; model: 100; delegate: ItemRenderer { required property int index; text: "Row " + index }
    })"_s)
                                   .findChild<PullToRefreshList*>();
    QSignalSpy refreshes{&list, &PullToRefreshList::refresh};
};

TEST_F(PullToRefreshTest, ShowsItsHeaderPast20AndRefreshesPast60)
{
    // Both limits are exclusive: at exactly -20 the header is still hidden, and at exactly -60
    // letting go does not refresh. The count is a running total, so the first three rows also show
    // that nothing was emitted early.
    for (const auto& [position, prompt, count] : {std::tuple(-20.0, "", 0),
                                                  {-20.5, "Pull down to refresh", 0},
                                                  {-60, "Pull down to refresh", 0},
                                                  {-60.5, "Release to refresh", 1}}) {
        list.track(position);
        EXPECT_EQ(ui.shows("loadText") ? ui.textOf("loadText") : u""_s, QLatin1String(prompt)) << position;
        list.release();
        EXPECT_EQ(refreshes.size(), count) << position;
    }
}

TEST_F(PullToRefreshTest, APullRefreshesUnlessItIsLoadingOrSwitchedOff)
{
    for (const auto pointer : pointers) {
        ui.usePointer(pointer);
        pull();
        ui.release();
        EXPECT_FALSE(ui.shows("pullingGroup"));
    }
    EXPECT_EQ(refreshes.size(), 2);

    ui.usePointer(UiDriver::Pointer::Mouse);
    // Each pass leaves a single reason to refuse the pull: first the list is loading with pulling
    // enabled, then it is idle with pulling disabled.
    for (const bool loading : {true, false}) {
        list.setLoading(loading);
        list.setProperty("pullToRefreshEnabled", loading);
        pull();
        EXPECT_FALSE(ui.shows("pullingGroup"));
        ui.release();
        EXPECT_EQ(ui.shows("loadingGroup"), loading);
    }
    EXPECT_EQ(refreshes.size(), 2);
}

TEST_F(PullToRefreshTest, TheOwnerChoosesThePlace)
{
    list.scrollTo(250);
    EXPECT_EQ(list.scrollPosition(), 250);
    // A negative position is where a pull would take the list; asked for by the owner it is held
    // at 0.
    list.scrollTo(-5);
    EXPECT_EQ(list.scrollPosition(), 0);
}

class SwipeToDeleteTest : public WindowFixture {
protected:
    SwipeToDeleteItemRenderer& row(int index)
    {
        return static_cast<SwipeToDeleteItemRenderer&>(ui.find(u"row%1"_s.arg(index)));
    }
    // Empties the log as it reads it, so each check sees just what happened since the one before.
    QString takeLog()
    {
        const QString log = view.property("log").toString();
        view.setProperty("log", QString());
        return log;
    }

    View& view = ui.load(uR"(
        property string log
        SwipeToDeleteList {
            objectName: "list"; anchors.fill: parent; model: 40
            onChange: view.log += "select" + selectedIndex
            delegate: SwipeToDeleteItemRenderer {
                required property int index
                objectName: "row" + index; text: "Row " + index
                onDeleteClicked: view.log += "delete" + index
                Button { objectName: "edit" + index; x: 220; text: "Edit"; onClicked: view.log += "edit" }
            }
        })"_s);
};

TEST_F(SwipeToDeleteTest, OpensPastHalfWayAndThenOnlyDeletesOrCloses)
{
    for (const auto pointer : pointers) {
        ui.usePointer(pointer);
        // A row opens by 60, so 20 is short of half way and falls back, while 150 is past it and
        // stops at 60.
        ui.drag("row1", {20, 0});
        EXPECT_EQ(row(1).offset(), 0);
        ui.drag("row1", {150, 0});
        EXPECT_EQ(row(1).offset(), 60);
        ui.tap("deleteButton");
        EXPECT_EQ(takeLog(), u"delete1"_s);
        // With the row open, a tap on its button closes the row and does nothing else. The log
        // read further down starts with "select2", which proves that no "edit" came from this tap.
        ui.tapAt(ui.centreOf("edit1"));
        EXPECT_FALSE(row(1).isOpen());
        ui.tap("row2");
        ui.tap("edit1");
        EXPECT_EQ(takeLog(), u"select2edit"_s);

        // The swipe starts on the button, yet must not count as a click on it; the empty log at
        // the end of the pass checks that.
        ui.drag("edit1", {60, 0});
        EXPECT_TRUE(row(1).isOpen());
        ui.drag("row1", {-60, 0});
        EXPECT_FALSE(row(1).isOpen());
        EXPECT_EQ(takeLog(), u""_s);
    }
}

TEST_F(SwipeToDeleteTest, ThePartOfTheWayLeftTakesItsShareOfTheTime)
{
    ui.holdAnimations();
    // 250 ms for the whole 60: (60 - 45) / 60 of it, cut to whole milliseconds, and 250 × 12 / 60 exactly.
    for (const auto& [released, time] : {std::pair(45, 62ms), {48, 50ms}}) {
        ui.drag("row1", {double(released), 0});
        ui.animate(time - 1ms);
        EXPECT_FALSE(row(1).isOpen()) << released;
        ui.animate(1ms);
        EXPECT_TRUE(row(1).isOpen()) << released;
        // Closes the row for the next pass, which again expects to start from a closed one while
        // animations are still held.
        row(1).recycle();
    }
}

TEST_F(SwipeToDeleteTest, ClosingARowThatAFingerHoldsClosedStillTakesTheWholeTime)
{
    ui.drag("row1", {60, 0});
    ui.holdAnimations();
    const QPointF start = ui.centreOf("edit1");
    ui.press(start);
    ui.moveTo(start - QPointF(100, 0));
    // The finger has already brought the row to 0, so no distance is left to animate. The row
    // nevertheless counts as open until the full 250 ms have passed, which shows that isOpen()
    // does not simply follow the offset.
    ASSERT_EQ(row(1).offset(), 0);
    row(1).closeDrawer();
    ui.animate(249ms);
    EXPECT_TRUE(row(1).isOpen());
    ui.animate(1ms);
    EXPECT_FALSE(row(1).isOpen());
    ui.release();
}

TEST_F(SwipeToDeleteTest, AnotherSwipeAScrollOrAChangeOfRowsClosesTheOpenRow)
{
    ui.drag("row1", {60, 0});
    ui.drag("row3", {60, 0});
    EXPECT_FALSE(row(1).isOpen());
    EXPECT_TRUE(row(3).isOpen());

    // Mostly vertical, so the list scrolls and row 6 does not open; the scrolling closes row 3.
    ui.drag("row6", {20, -120});
    EXPECT_GT(ui.find("list").property("contentY").toDouble(), 0);
    EXPECT_FALSE(ui.shows("deleteButton"));

    ui.drag("row5", {60, 0});
    ui.find("list").setProperty("model", 39);
    EXPECT_FALSE(ui.shows("deleteButton"));
    EXPECT_EQ(takeLog(), u""_s);
}

} // namespace
} // namespace vz::test
