/*
 * Saves reports, time tracking scans and report settings through a ReportDAO and loads them again,
 * to pin down which earlier rows a save replaces, which rows a query selects and in what order.
 * Saves are queued, so a test lets the writes finish before it loads, either with waitForWrites or
 * through storedScans, which waits itself. The helpers minute and scan build inputs from small
 * numbers, so that an expected result can be written as a short list of IDs.
 */
#include "store/ReportDAO.h"

#include "model/reports/ReportSettings.h"
#include "support/store/StoreFixture.h"

namespace vz::test {
namespace {

const QString here = u"1"_s;
const QString elsewhere = u"2"_s;

QDateTime minute(int count)
{
    return QDateTime(QDate(2024, 5, 1), QTime(8, 0)).addSecs(count * 60);
}

// The id serves both as the entry ID and in the badge's last name, while the badge ID is 7 for
// each scan. The scans thus name one person differently, which shows whose name the store keeps.
Ref<TimeTrackingEntry> scan(int id, int atMinute, const QString& subLocationID = {}, const QString& sectionID = {})
{
    auto entry = make<TimeTrackingEntry>();
    entry->setTimeTrackingEntryID(QString::number(id));
    entry->dateTimeValues()->setDate(minute(atMinute));
    entry->setTimeTrackingTypeID(u"2"_s);
    entry->setSubLocationID(subLocationID);
    entry->setSectionID(sectionID);
    entry->setBadgeID(u"7"_s);
    entry->setBadgeFirstName(u"Ann"_s);
    entry->setBadgeLastName(u"Lee %1"_s.arg(id));
    entry->setScannerID(u"8"_s);
    entry->setScannerMiddleName(u"Q"_s);
    return entry;
}

class ReportDAOTest : public StoreFixture {
protected:
    void saveScores(const QString& slID, const QString& format, const RefList<AverageInspectionScore>& scores)
    {
        AverageInspectionReport report;
        report.setFormat(format);
        report.setDownloadTime(minute(9));
        report.setServiceLocationGoal(92.5);
        report.setNumInspections(4);
        report.setScores(scores);
        dao.saveAverageInspectionScoresReport(report, slID);
    }

    // Joins the IDs in the order in which they were loaded, so one comparison checks both
    // selection and order.
    std::string storedScans(const TimeTrackingFilter& filter, bool mostRecentFirst = false)
    {
        waitForWrites();
        QStringList ids;
        for (const auto& entry : dao.loadTimeTrackingEntries(filter, mostRecentFirst))
            ids.append(entry->timeTrackingEntryID());
        return ids.join(u',').toStdString();
    }

    ReportDAO dao;
    // Names no sublocation or section, so it covers the whole location from minute 0 on.
    const TimeTrackingFilter everything{minute(0), here};
};

TEST_F(ReportDAOTest, EachLocationAndFormatKeepsItsLatestScores)
{
    const auto point = [](int atMinute, double score) { return make<AverageInspectionScore>(minute(atMinute), score); };
    saveScores(here, u"1"_s, {point(1, 10)});
    saveScores(here, u"2"_s, {point(1, 3)});
    saveScores(elsewhere, u"1"_s, nullptr);
    // Replaces only the scores of the same location and format: two points remain rather than
    // three, and the point of format 2 stays. They are saved oldest first but load newest first.
    saveScores(here, u"1"_s, {point(2, 80), point(3, 90.5)});
    waitForWrites();

    const auto report = dao.loadAverageInspectionScoresReport(here, u"1"_s);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->serviceLocationGoal(), 92.5);
    EXPECT_EQ(report->numInspections(), 4);
    EXPECT_EQ(report->downloadTime(), minute(9));
    ASSERT_EQ(report->scores().size(), 2);
    EXPECT_EQ(report->scores().first()->date(), minute(3));
    EXPECT_EQ(report->scores().first()->score(), 90.5);
    EXPECT_EQ(dao.loadAverageInspectionScoresReport(here, u"2"_s)->scores().size(), 1);
    // This location does have a report, but in format 1, so a lookup must match both keys.
    EXPECT_FALSE(dao.loadAverageInspectionScoresReport(elsewhere, u"2"_s));
}

TEST_F(ReportDAOTest, ATopTenReportReplacesThePreviousOne)
{
    TopTenReport report;
    report.setDownloadTime(minute(1));
    report.setValues({make<TopTenEntry>(u"Dust"_s, 9), make<TopTenEntry>(u"Trash"_s, 2)});
    dao.saveTopTenReport(report, here);
    report.setValues({make<TopTenEntry>(u"Floors"_s, 3)});
    dao.saveTopTenReport(report, here);
    waitForWrites();

    const auto loaded = dao.loadTopTenReport(here);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->downloadTime(), minute(1));
    ASSERT_EQ(loaded->values().size(), 1);
    EXPECT_EQ(loaded->values().first()->service(), u"Floors"_s);
    EXPECT_EQ(loaded->values().first()->num(), 3);
    EXPECT_FALSE(dao.loadTopTenReport(elsewhere));
}

TEST_F(ReportDAOTest, ScansAreFoundByTimeAndPlaceWithTheirPersons)
{
    const auto timeless = scan(5, 0);
    // An entry without date values does not spoil the save: the other three are stored and this
    // one is never listed.
    timeless->setDateTimeValues(nullptr);
    dao.saveTimeTrackingEntries({scan(1, 1), scan(2, 3, u"10"_s), scan(3, 2, u"10"_s, u"20"_s), timeless}, everything,
                                minute(9));
    dao.saveTimeTrackingEntries({scan(4, 1)}, {minute(0), elsewhere}, minute(9));

    EXPECT_EQ(storedScans(everything), "1,3,2");
    // The start of a filter is exclusive: scan 1 lies exactly at minute 1 and is left out. Empty
    // place IDs restrict nothing, as null ones do.
    EXPECT_EQ(storedScans({minute(1), here, u""_s, u""_s}, true), "2,3");
    EXPECT_EQ(storedScans({minute(0), here, u"10"_s}), "3,2");
    EXPECT_EQ(storedScans({minute(0), here, u"10"_s, u"20"_s}), "3");

    const auto entry = dao.loadTimeTrackingEntries(everything, false).first();
    EXPECT_EQ(entry->dateTimeValues()->date(), minute(1));
    EXPECT_EQ(entry->timeTrackingTypeID(), u"2"_s);
    // Entry 1 was saved as "Lee 1", but the later save of scan 4 renamed badge 7, and names are
    // read by badge.
    EXPECT_EQ(entry->badgeNameLastThenFirst(), u"Lee 4, Ann"_s);
    EXPECT_EQ(entry->scannerMiddleName(), u"Q"_s);
}

TEST_F(ReportDAOTest, NewScansReplaceWhatTheirRequestCoversOrNothing)
{
    dao.saveTimeTrackingEntries({scan(1, 1, u"10"_s), scan(2, 2, u"10"_s), scan(3, 3, u"11"_s)}, everything, minute(9));
    // The request covers sublocation 10 after minute 1, so only scan 2 gives way. Scan 1 lies on
    // the boundary and scan 3 in sublocation 11.
    dao.saveTimeTrackingEntries({scan(4, 4, u"10"_s)}, {minute(1), here, u"10"_s}, minute(9));
    EXPECT_EQ(storedScans(everything), "1,3,4");

    const auto unstorable = scan(5, 5);
    // Without a badge ID the save fails as a whole. Its request covers the stored scans too, so
    // they would be gone if the removal were not undone with it.
    unstorable->setBadgeID({});
    dao.saveTimeTrackingEntries({unstorable}, everything, minute(9));
    EXPECT_EQ(storedScans(everything), "1,3,4");
}

TEST_F(ReportDAOTest, OnlyTheFirstThousandScansAreLoaded)
{
    RefList<TimeTrackingEntry> entries;
    // One scan more than the limit: ascending order ends at 1000 and descending order at 2.
    for (int id = 1; id <= 1001; ++id)
        entries.append(scan(id, id));
    dao.saveTimeTrackingEntries(entries, everything, minute(9));
    waitForWrites();

    const auto oldest = dao.loadTimeTrackingEntries(everything, false);
    EXPECT_EQ(oldest.last()->timeTrackingEntryID(), u"1000"_s);
    // Within a single save the first name given for a badge wins, here that of scan 1.
    EXPECT_EQ(oldest.last()->badgeLastName(), u"Lee 1"_s);
    EXPECT_EQ(dao.loadTimeTrackingEntries(everything, true).last()->timeTrackingEntryID(), u"2"_s);
}

TEST_F(ReportDAOTest, SettingsAreKeptForEachUserAndStayInRange)
{
    const auto settings = make<ReportSettings>();
    settings->setMakePicturesAvailableOffline(true);
    settings->setPastInspectionType(0);
    settings->setInspectionType(1);
    settings->setAISPartialType(2);
    settings->setMonths(12);
    settings->setDisplayMostRecentFirst(false);
    const auto asYouGo = make<AsYouGoReportSettings>();
    asYouGo->setAISPartialType(3);
    asYouGo->setMonths(6);
    asYouGo->setDownloadPictures(true);
    dao.saveReportSettings(settings, u"7"_s);
    dao.saveAsYouGoReportSettings(asYouGo, u"7"_s);
    waitForWrites();

    // Walks the fields of the record type, so a field added later is compared without a change
    // here.
    const auto expectSame = [](const Ref<Record>& loaded, const Ref<Record>& saved) {
        for (const Field& field : saved->recordType().fields())
            EXPECT_EQ(field.read(*loaded), field.read(*saved)) << qPrintable(field.name);
    };
    expectSame(dao.loadReportSettings(u"7"_s), settings);
    expectSame(dao.loadAsYouGoReportSettings(u"7"_s), asYouGo);
    // A user without stored settings gets those of a newly made ReportSettings.
    expectSame(dao.loadReportSettings(u"8"_s), make<ReportSettings>());

    // Puts a number into the row past the setter, so the load itself has to bring it into range.
    executeSql(u"UPDATE reportSettings SET inspectionType = 7"_s);
    EXPECT_EQ(dao.loadReportSettings(u"7"_s)->inspectionType(), 2);
}

} // namespace
} // namespace vz::test
