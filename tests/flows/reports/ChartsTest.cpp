/*
 * Opens the score and top ten charts with reports built in memory, so that exact values decide
 * what is drawn. The tests then read labels, sizes and positions from the items on screen. Bars
 * are found by their labels, which means that the labels within one chart have to differ.
 */
#include "ReportsFixture.h"

namespace vz::test {
namespace {

class Charts : public ReportsFixture {
protected:
    Ref<AverageInspectionReport> reportOf(const QString& format, std::initializer_list<double> scores)
    {
        auto report = make<AverageInspectionReport>();
        report->setFormat(format);
        report->setServiceLocationGoal(85.5);
        report->setScores({});
        for (const double score : scores)
            report->scores().append(make<AverageInspectionScore>(clock.now(), score));
        return report;
    }

    void openTopTen(const RefList<TopTenEntry>& rows)
    {
        const auto report = make<TopTenReport>();
        report->setValues(rows);
        open(routes::topTen({report}));
    }
};

TEST_F(Charts, ScoresHaveAPageForEachForm)
{
    open(routes::averageScores({reportOf(u"1"_s, {112, 56, 0}), reportOf(u"2"_s, {3.456})}));
    EXPECT_THAT(textsOf("barLabel"), testing::IsSupersetOf({"112.00%", "56.00%", "0.00%"}));
    EXPECT_TRUE(ui.shows("Goal: 85.5%") && ui.shows("goalLine") && ui.shows("pageIndicator"));
    const auto lengthOf = [&](const char* label) { return ui.find("bar", ui.find(label).parentItem()).width(); };
    EXPECT_NEAR(lengthOf("112.00%"), 2 * lengthOf("56.00%"), 1);
    // A score of zero still gets a bar 2 wide. Its label starts at 7, beyond the bar's end, while
    // the label of 56.00% starts inside its bar.
    EXPECT_EQ(lengthOf("0.00%"), 2);
    EXPECT_EQ(ui.find("0.00%").x(), 7);
    EXPECT_LT(ui.find("56.00%").x(), lengthOf("56.00%"));

    swipeToNextPage();
    // There are two pages, so the second swipe has nowhere to go and the index stays at 1.
    swipeToNextPage();
    EXPECT_EQ(ui.textOf("titleDisplay"), text("air.prompt.ScoresInPoints"));
    EXPECT_EQ(ui.find("pageIndicator").property("index"), 1);
    ui.tap("3.46");
    EXPECT_EQ(ui.textOf("dataTip"), "Mar 16, 2026: 3.46");

    ui.back();
    // Values that are not finite must still leave a usable page. With one form given, there is no
    // page to swipe to and no indicator.
    open(routes::averageScores({.numeric = reportOf(u"2"_s, {qQNaN(), qInf()})}));
    EXPECT_EQ(ui.textOf("titleDisplay"), text("air.prompt.ScoresInPoints"));
    EXPECT_FALSE(ui.shows("pageIndicator") || ui.shows("goalLine"));
    EXPECT_FALSE(ui.shows("Goal: 85.5%")) << "a goal in percent that a chart of points does not draw";
}

TEST_F(Charts, TheTopTenStandsWorstFirstAndTipsShowNamesAsTheyAre)
{
    // The name has 15 characters of markup and text plus 335 letters, 350 in all, of which the tip
    // shows the first 300. The tags must appear as plain characters.
    const QString longName = "<b>Windows</b> "_L1 + QString(335, u'w');
    openTopTen({make<TopTenEntry>("Floors", 3), make<TopTenEntry>(longName, 9), make<TopTenEntry>("Restrooms", 3)});
    EXPECT_THAT(textsOf("barLabel"), ElementsAre(longName, "Restrooms", "Floors"));
    EXPECT_EQ(textsOf("tickLabel").size(), 10);

    ui.tap(longName);
    EXPECT_EQ(ui.textOf("dataTip"), longName.left(300));
    ui.tap("dataTip");
    EXPECT_FALSE(ui.shows("dataTip"));

    // A largest value of 9 gave ten ticks; 23 takes steps of 5 and ends at 25, the next step above
    // it.
    openTopTen({make<TopTenEntry>("Floors", 23)});
    EXPECT_THAT(textsOf("tickLabel"), ElementsAre("0", "5", "10", "15", "20", "25"));
}

TEST_F(Charts, ATipKeepsClearOfTheAxesAndOfTheOtherBars)
{
    const auto rectOf = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    const auto expectClearTip = [&](const QString& barLabel) {
        ui.tap(barLabel);
        const QRectF tip = rectOf(&ui.find("dataTip"));
        for (const char* labels : {"tickLabel", "categoryLabel", "barLabel"}) {
            for (const QQuickItem* label : ui.findAll(labels)) {
                // The tip may cover the label of its own bar, but no other.
                if (label->property("text") != barLabel)
                    EXPECT_FALSE(tip.intersects(rectOf(label)))
                        << qPrintable(barLabel) << " covers " << qPrintable(label->property("text").toString());
            }
        }
        // Closes the tip, so that it cannot lie over the next bar to be tapped.
        ui.tap("dataTip");
    };

    open(routes::averageScores({reportOf(u"1"_s, {25})}));
    expectClearTip(u"25.00%"_s);

    openTopTen({make<TopTenEntry>("Floors", 9), make<TopTenEntry>("Restrooms", 5), make<TopTenEntry>("Windows", 1)});
    for (const QString& barLabel : {u"Floors"_s, u"Restrooms"_s, u"Windows"_s})
        expectClearTip(barLabel);
}

} // namespace
} // namespace vz::test
