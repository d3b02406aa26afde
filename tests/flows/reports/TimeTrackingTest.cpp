/*
 * Opens the time tracking report with hand-made scans and reads the rows back after filtering. The
 * four scans differ in name, day and place so that each filter leaves a result that can be told
 * from the others. Filter choices are made in a drawer and reach the list when it closes, which
 * the phone tests do with a button or the back key and the tablet test with a tap beside it.
 */
#include "ReportsFixture.h"

namespace vz::test {
namespace {

Ref<TimeTrackingEntry> scan(const char* lastName, int day, const char* sublocation = "", const char* section = "")
{
    auto entry = make<TimeTrackingEntry>();
    entry->setBadgeFirstName(u"Al"_s);
    entry->setBadgeLastName(lastName);
    entry->setSubLocationName(sublocation);
    entry->setSectionName(section);
    // Day 16 alone gets type "2", which the rows word as "IN"; the other days get "1" and read
    // "N/A".
    entry->setTimeTrackingTypeID(day == 16 ? u"2"_s : u"1"_s);
    // Day 0 makes a scan without a date. The others fall in the last minute of their day, so an
    // end date must take in the whole day to keep them.
    if (day > 0)
        entry->dateTimeValues()->setDate({QDate(2026, 3, day), QTime(23, 59)});
    else
        entry->setDateTimeValues(nullptr);
    return entry;
}

RefList<TimeTrackingEntry> fourScans()
{
    return {scan("Young", 17, "Annex", "Hall"), scan("Berg", 16, "Annex", "Attic"), scan("Berg", 15, "Tower"),
            scan("Cole", 0, "", "Roof")};
}

class TimeTracking : public ReportsFixture {};

class TabletTimeTracking : public ReportsFixture {
protected:
    TabletTimeTracking() : ReportsFixture(FormFactor::Tablet) {}
};

TEST_F(TimeTracking, FiltersWhenTheDrawerCloses)
{
    open(routes::timeTracking({fourScans()}));
    EXPECT_THAT(textsOf("messageDisplay"),
                ElementsAre("Young, Al N/A\nSubloc.: Annex Sec.: Hall", "Berg, Al IN\nSubloc.: Annex Sec.: Attic",
                            "Berg, Al N/A\nSubloc.: Tower", "Cole, Al N/A\nSec.: Roof"));

    ui.tap("filterButton");
    choose(ui, "sublocationFilter", u"Annex"_s);
    EXPECT_EQ(ui.find("sectionFilter").property("labels").toStringList(), QStringList({"None", "Attic", "Hall"}));
    choose(ui, "sectionFilter", u"Hall"_s);
    // Annex and Hall are chosen, but the list keeps all four scans until the drawer closes; then
    // only Young's of the 17th is left.
    EXPECT_EQ(countOf("timeTrackingEntryList"), 4);
    ui.back();
    EXPECT_THAT(textsOf("labelDisplay"), ElementsAre("Mar 17, 2026 11:59 PM"));

    ui.tap("filterButton");
    choose(ui, "employeeFilter", u"Berg, Al"_s);
    ui.tap("doneButton");
    // Annex and Hall still apply, and Berg's scans are in the Attic and the Tower, so nothing
    // matches.
    EXPECT_TRUE(ui.shows("errorText"));

    ui.tap("filterButton");
    ui.tap("clearBtn");
    ui.tap("endDateFilter");
    // Accepting the date the picker offers ends the range on the 16th: Young's scan of the 17th
    // goes, and so does Cole's, which has no date.
    ui.tap("okButton");
    ui.tap("doneButton");
    EXPECT_THAT(textsOf("labelDisplay"), ElementsAre("Mar 16, 2026 11:59 PM", "Mar 15, 2026 11:59 PM"));
}

TEST_F(TimeTracking, OffersTheSectionsOfASublocationThatTheAppliedFilterHides)
{
    open(routes::timeTracking({fourScans()}));
    ui.tap("filterButton");
    choose(ui, "sublocationFilter", u"Tower"_s);
    ui.tap("doneButton");

    ui.tap("filterButton");
    choose(ui, "sublocationFilter", u"Annex"_s);
    // The list now holds only the Tower scan, so these sections must come from the full set of
    // entries.
    EXPECT_EQ(ui.find("sectionFilter").property("labels").toStringList(), QStringList({"None", "Attic", "Hall"}));
}

TEST_F(TabletTimeTracking, FiltersOnASecondPage)
{
    open(routes::timeTracking({fourScans()}));
    ui.tap("filterButton");
    ui.tap("employeeFilter");
    ui.tap("Berg, Al");
    ui.tap("startDateFilter");
    // Opening the start date page is enough to set a date; of Berg's two scans, the one of the
    // 15th drops out.
    ui.tap("filterBackButton");
    ui.tapAt({5, 500});
    EXPECT_THAT(textsOf("labelDisplay"), ElementsAre("Mar 16, 2026 11:59 PM"));

    ui.tap("filterButton");
    for (const char* row : {"employeeFilter", "startDateFilter"}) {
        ui.tap(row);
        ui.tap("filterClearButton");
    }
    ui.tapAt({5, 500});
    // With both filters cleared, the fourth row is Cole's undated scan, whose page leaves the date
    // out.
    ui.tap(*ui.findAll("entryRow").at(3));
    EXPECT_TRUE(ui.shows("Roof"));
    EXPECT_FALSE(ui.shows(text("prompt.DateTime")));
}

TEST_F(TimeTracking, SaysOnceThatTheLimitIsReachedAndStaysWhereItWas)
{
    const RefList<TimeTrackingEntry> entries;
    while (entries.size() < 1000)
        entries.append(scan(qPrintable(QString::number(entries.size())), 16));
    open(routes::timeTracking({entries}));
    // Closes the notice about the limit; the last check shows that coming back from an entry does
    // not raise it again.
    ui.tap("okButton");

    ui.drag("timeTrackingEntryList", {0, -250});
    // The rows found after the drag stand for the scroll position and must be the same after the
    // visit to an entry.
    const QStringList shown = textsOf("messageDisplay");
    ui.tap("5, Al IN");
    EXPECT_TRUE(ui.shows("5, Al"));
    ui.back();
    EXPECT_EQ(textsOf("messageDisplay"), shown);
    EXPECT_TRUE(ui.stage().openPopUps().isEmpty());
}

} // namespace
} // namespace vz::test
