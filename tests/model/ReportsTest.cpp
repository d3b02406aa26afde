/*
 * Tests three report models: the weighted scores of a past inspection, a date that is edited by
 * its parts, and settings that fall back to a default. Values go in through setters, and the tests
 * read what the models derive from them. Order matters, since the scores outlast a null list and
 * the dirty flags build up from edit to edit.
 */
#include "model/reports/DateTimeValues.h"
#include "model/reports/PastInspection.h"
#include "model/reports/ReportSettings.h"
#include "support/Fixture.h"

namespace vz::test {
namespace {

using Reports = Fixture;

Ref<PastInspectionDetail> line(const QString& rating, const QString& trackingItem, double weight, double percentage)
{
    auto line = make<PastInspectionDetail>();
    line->setCustomRatingName(rating);
    line->setTrackingItemName(trackingItem);
    line->setWeight(weight);
    line->setPercentage(percentage);
    return line;
}

TEST_F(Reports, APastInspectionWeighsItsRatedLinesByKind)
{
    PastInspection inspection;
    // The service score is (2 * 1 + 1 * 0.5) / 3 * 100, about 83.3. The line without a rating is
    // left out despite its weight of 5, and the Sills line counts only towards the tracking items,
    // with 25.
    inspection.setDetails({line(u"Good"_s, {}, 2, 1), line(u"Fair"_s, u""_s, 1, 0.5), line({}, {}, 5, 0),
                           line(u"Poor"_s, u"Sills"_s, 1, 0.25)});
    inspection.setDetails(nullptr);
    EXPECT_DOUBLE_EQ(inspection.serviceScore(), 250.0 / 3);
    EXPECT_DOUBLE_EQ(inspection.trackingItemScore(), 25);

    // A total weight of 0 gives no number, and neither does a kind without any lines, so callers
    // must expect NaN.
    inspection.setDetails({line(u"Good"_s, {}, 0, 1)});
    EXPECT_TRUE(std::isnan(inspection.serviceScore()));
    EXPECT_TRUE(std::isnan(inspection.trackingItemScore()));
}

TEST_F(Reports, OnlyThePartsOfADateRebuildItsTextAndMakeItDirty)
{
    DateTimeValues values;
    // The date goes in as UTC and comes back in local time without its 59 seconds. Setting it
    // whole neither makes a text nor marks anything dirty.
    values.setDate(QDateTime({2012, 2, 29}, {13, 5, 59}).toUTC());
    EXPECT_EQ(values.date(), QDateTime({2012, 2, 29}, {13, 5}));
    EXPECT_TRUE(values.dateAsString().isNull());
    EXPECT_FALSE(values.dirtyDate() || values.dirtyTime());

    // The month stays February, so the text reads month first.
    values.setDayOfMonth(3);
    EXPECT_EQ(values.dateAsString(), u"02/03/2012"_s);
    EXPECT_TRUE(values.dirtyDate() && !values.dirtyTime());
    values.setMinute(6);
    EXPECT_TRUE(values.dirtyTime());

    const auto copy = values.getCopyOfSelf();
    EXPECT_EQ(copy->date(), QDateTime({2012, 2, 3}, {13, 6}));
    EXPECT_EQ(copy->dateAsString(), u"02/03/2012"_s);
    EXPECT_FALSE(copy->dirtyDate() || copy->dirtyTime());
}

TEST_F(Reports, ASettingOutOfRangeBecomesItsDefault)
{
    ReportSettings settings;
    for (const auto& [name, fallback] :
         {std::pair(u"pastInspectionType", 2), {u"inspectionType", 2}, {u"AISPartialType", 1}}) {
        // For AISPartialType, 3 is set after 0 and reads 1, which shows that the default is taken
        // and not the previous value.
        for (const auto& [set, read] : {std::pair(0, 0), {3, fallback}, {2, 2}, {-1, fallback}}) {
            settings.setFieldValue(name, set);
            EXPECT_EQ(settings.fieldValue(name), Value(read));
        }
    }
}

} // namespace
} // namespace vz::test
