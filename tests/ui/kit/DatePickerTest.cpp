/*
 * Works a date picker button through its wheels and its OK and CLEAR buttons, then checks
 * DateWheels by itself for the order and labels a locale gives. The picker tests share one loaded
 * picker and a spy that counts its change signals. Without a chosen date the wheels start at 16
 * March 2026, as the expected dates show.
 */
#include "support/ui/Pickers.h"
#include "support/ui/TestWindow.h"
#include "ui/kit/pickers/DatePickerButton.h"

#include <QSignalSpy>

namespace vz::test {
namespace {

using Part = DateWheels::Part;

class DatePickerTest : public WindowFixture {
protected:
    DatePickerButton& picker =
        *ui.load(uR"(DatePickerButton { width: parent.width; title: "Due" })"_s).findChild<DatePickerButton*>();
    // Declared after `picker`, which must exist before the spy can connect to it.
    QSignalSpy changes{&picker, &DatePickerButton::change};
};

TEST_F(DatePickerTest, TakesTheDateOnOkOnlyAndClearRemovesIt)
{
    ui.tap("Due");
    ui.tap("April");
    // A second tap on the title closes the picker and drops April, so the next OK takes March.
    ui.tap("Due");
    EXPECT_EQ(ui.textOf("subtitle"), u"None"_s);
    EXPECT_EQ(changes.size(), 0);

    ui.tap("Due");
    ui.tap("OK");
    EXPECT_EQ(picker.selectedDate(), QDate(2026, 3, 16).startOfDay());
    EXPECT_EQ(ui.textOf("subtitle"), u"Mar 16, 2026"_s);
    EXPECT_EQ(changes.size(), 1);

    ui.tap("Due");
    ui.tap("CLEAR");
    EXPECT_FALSE(picker.selectedDate().isValid());
    EXPECT_FALSE(picker.isOpen());
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(DatePickerTest, OkWaitsForAWheelThatIsStillHeld)
{
    ui.tap("Due");
    const QPointF start = ui.centreOf("day");
    ui.press(start);
    ui.moveTo(start + QPointF(0, 20));
    // Called directly, because the pointer is busy holding the wheel. The answer has to wait for
    // the release.
    picker.confirm();
    EXPECT_EQ(changes.size(), 0);

    // Three rows downwards turn the wheel back from 16 to 13, and the release completes the OK
    // given earlier.
    ui.moveTo(start + QPointF(0, 3 * VZSpinnerList::rowHeight()));
    ui.release();
    EXPECT_EQ(picker.selectedDate().date(), QDate(2026, 3, 13));
    EXPECT_FALSE(picker.isOpen());
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(DatePickerTest, MonthsWrapAroundAndShortenTheDays)
{
    picker.setSelectedDate(QDate(2028, 1, 31).startOfDay());
    ui.tap("Due");
    // December can be tapped next to January only because the wheel wraps; the year stays 2028.
    ui.tap("December");
    EXPECT_EQ(picker.dateSpinner()->selectedDate().date(), QDate(2028, 12, 31));
    spin(ui, "month", u"February"_s);
    // 2028 is a leap year, so day 31 becomes 29, at index 28. In 2027 it shortens again to 28.
    EXPECT_EQ(ui.find("day").property("selectedIndex"), 28);
    ui.tap("2027");
    ui.tap("OK");
    EXPECT_EQ(picker.selectedDate().date(), QDate(2027, 2, 28));
}

TEST_F(DatePickerTest, KeepsAMinuteBetweenTwoStepsWhileOtherWheelsTurn)
{
    picker.setProperty("displayMode", u"dateAndTime"_s);
    picker.setSelectedDate({QDate(2026, 12, 31), QTime(0, 7)});
    ui.tap("Due");
    EXPECT_TRUE(ui.shows("07"));
    // Turning the date, half-day and hour must leave minute 07 as it is: 0:07 on December 31
    // becomes 15:07 on January 1.
    ui.tap("Fri Jan 1 2027");
    ui.tap("PM");
    spin(ui, "hour", u"3"_s);
    ui.tap("OK");
    EXPECT_EQ(picker.selectedDate(), QDateTime(QDate(2027, 1, 1), QTime(15, 7)));
}

TEST(DateWheelsTest, FollowTheLocale)
{
    const auto partsIn = [](const QString& locale, const QString& mode) {
        return DateWheels(QDate(2026, 3, 16).startOfDay(), 5, QLocale(locale)).partsOf(mode);
    };
    EXPECT_TRUE(partsIn(u"en_US"_s, u"date"_s) == QList({Part::Month, Part::Day, Part::Year}));
    EXPECT_TRUE(partsIn(u"pt_BR"_s, u"date"_s) == QList({Part::Day, Part::Month, Part::Year}));
    EXPECT_TRUE(partsIn(u"en_US"_s, u"time"_s) == QList({Part::Hour, Part::Minute, Part::Meridiem}));
    // Canadian French uses a 24-hour clock, so there is no wheel for the half of the day.
    EXPECT_TRUE(partsIn(u"fr_CA"_s, u"time"_s) == QList({Part::Hour, Part::Minute}));
}

TEST(DateWheelsTest, NameTheYearOfADayOutsideTheCurrentOne)
{
    const QLocale english(u"en_US"_s);
    const auto labelOf = [&](const DateWheels& wheels, int daysLater) {
        const auto wheel = wheels.wheel(Part::Date);
        return wheel.labels.value(wheel.index + daysLater);
    };
    // The last argument is the year that counts as current. Three days after December 30 falls in
    // 2027, so that label names its year.
    const DateWheels thisYear(QDate(2026, 12, 30).startOfDay(), 5, english, 2026);
    EXPECT_EQ(labelOf(thisYear, 0), u"Wed Dec 30"_s);
    EXPECT_EQ(labelOf(thisYear, 3), u"Sat Jan 2 2027"_s);
    const DateWheels nextYear(QDate(2027, 3, 1).startOfDay(), 5, english, 2026);
    EXPECT_EQ(labelOf(nextYear, 0), u"Mon Mar 1 2027"_s);
}

} // namespace
} // namespace vz::test
