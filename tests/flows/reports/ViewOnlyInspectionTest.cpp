/*
 * Checks the view-only report of a past inspection at two levels. Some tests open the screen,
 * filter its service lines and visit one; others call the functions that turn the inspection or a
 * line into facts and compare the values in order, without opening a screen. They all start from
 * the same four lines, and a test that alters these lines for the screen does so before opening
 * it. The last test opens the picture page with a path that leads out of the picture folder.
 */
#include "ReportsFixture.h"
#include "features/reports/past/PastFacts.h"
#include "features/reports/past/PastRoutes.h"
#include "model/VZResourceManager.h"

#include <QDir>

namespace vz::test {
namespace {

Ref<PastInspectionDetail> line(const char* service, const char* sublocation, const char* section, const char* area)
{
    auto made = make<PastInspectionDetail>();
    made->setServiceName(QString::fromUtf8(service));
    made->setSublocationName(QString::fromUtf8(sublocation));
    made->setSectionName(QString::fromUtf8(section));
    made->setAreaTypeName(QString::fromUtf8(area));
    return made;
}

QStringList valuesOf(const Facts& facts)
{
    QStringList values;
    for (const Fact& fact : facts)
        values.append(fact.value);
    return values;
}

class ViewOnlyInspection : public ReportsFixture {
protected:
    explicit ViewOnlyInspection(FormFactor formFactor = FormFactor::Phone) : ReportsFixture(formFactor)
    {
        // The places stand out of alphabetical order to show that the filter sorts its choices,
        // and B comes twice to show that it is offered once. Sweep has no sublocation or section
        // and adds no choice for them.
        inspection->setDetails({line("Mop", "B", "West", "Hall"), line("Dust", "A", "North", "Office"),
                                line("Wipe", "B", "East", "Office"), line("Sweep", "", "", "Hall")});
    }

    // Call this after changing the inspection or the locale, since the screen is built from them
    // here.
    void openServices()
    {
        open(routes::viewOnlyInspection(inspection));
        ui.tap("servicesTab");
    }

    QStringList choicesIn(const char* filter) { return ui.find(filter).property("labels").toStringList(); }

    Ref<PastInspection> inspection = make<PastInspection>();
};

class ViewOnlyInspectionOnTablet : public ViewOnlyInspection {
protected:
    ViewOnlyInspectionOnTablet() : ViewOnlyInspection(FormFactor::Tablet) {}
};

TEST_F(ViewOnlyInspection, TheFilterAppliesOnceItsDrawerClosesAndOutlastsAVisitToALine)
{
    openServices();
    ui.tap("filterButton");
    EXPECT_THAT(choicesIn("sublocationFilter"), ElementsAre("None", "A", "B"));
    choose(ui, "sublocationFilter", u"B"_s);
    // Only the sections of B's lines are offered: East from Wipe and West from Mop.
    EXPECT_THAT(choicesIn("sectionFilter"), ElementsAre("None", "East", "West"));
    choose(ui, "areaFilter", u"Office"_s);
    EXPECT_EQ(countOf("detailList"), 4);

    ui.back();
    // B together with Office leaves Wipe alone, so the first row found is that line.
    ui.tap("lineRow");
    EXPECT_EQ(ui.textOf("titleDisplay"), "Wipe");
    ui.back();
    EXPECT_THAT(textsOf("lineRow"), ElementsAre("Wipe"));

    ui.tap("filterButton");
    choose(ui, "sublocationFilter", u"A"_s);
    // Changing the sublocation to A replaces the sections at once, while the drawer is still open.
    EXPECT_THAT(choicesIn("sectionFilter"), ElementsAre("None", "North"));
    ui.tap("clearBtn");
    ui.tap("doneButton");
    EXPECT_EQ(countOf("detailList"), 4);
}

TEST_F(ViewOnlyInspection, TheFirstChoiceOfEachFilterAgreesWithItsNoun)
{
    device.languageCode = u"fr"_s;
    // The locale is updated after the language is set and before the screen opens, so that its
    // labels are made in French.
    VZResourceManager::updateLocale();
    openServices();
    ui.tap("filterButton");
    // French nouns have a gender, so one shared word for "no filter" will not do: "Aucun" is
    // masculine, "Toutes" feminine.
    EXPECT_THAT(choicesIn("sublocationFilter"), ElementsAre("Aucun", "A", "B"));
    EXPECT_THAT(choicesIn("areaFilter"), ElementsAre("Toutes", "Hall", "Office"));
    // On an empty list value(0) gives an empty string, so the test fails on the comparison and not
    // on an index.
    EXPECT_EQ(choicesIn("frequencyFilter").value(0), "Toutes");
    EXPECT_EQ(choicesIn("functionFilter").value(0), "Toutes");
}

TEST_F(ViewOnlyInspectionOnTablet, EachCheckBoxKeepsItsOwnLines)
{
    // The first three lines get one trait each and Sweep none, so each check box can keep exactly
    // one line.
    inspection->details().at(0)->setDeficient(true);
    inspection->details().at(1)->setNotes(u"Streaks"_s);
    inspection->details().at(2)->setPicturePath(u"app/picture?fileID=1"_s);
    openServices();

    for (const auto& [box, kept] :
         {std::pair{"deficientCheck", "Mop"}, {"hasNoteCheck", "Dust"}, {"hasPictureCheck", "Wipe"}}) {
        ui.tap("filterButton");
        // Removes the box ticked in the round before, so that the row left is the work of the
        // current box alone.
        ui.tap("clearBtn");
        ui.tap(box);
        ui.tapAt({10, 300});
        EXPECT_THAT(textsOf("lineRow"), ElementsAre(kept));
    }
}

TEST_F(ViewOnlyInspection, ATrackingItemThatAFilterKeepsStandsUnderItsOwnService)
{
    const auto item = line("Dust", "A", "North", "Office");
    item->setTrackingItemName(u"Handrails"_s);
    item->setDeficient(true);
    // Index 2 puts the item directly behind Dust, the service it belongs to.
    inspection->details().insert(2, item);
    inspection->details().at(0)->setDeficient(true);
    inspection->details().at(1)->setCustomRatingID(u"-1"_s);
    openServices();

    ui.tap("filterButton");
    ui.tap("deficientCheck");
    ui.tap("doneButton");
    // Dust is not deficient itself but stays because its item is; without it Handrails would seem
    // to belong to Mop.
    EXPECT_THAT(textsOf("lineRow"), ElementsAre("Mop", "Dust", "Item: Handrails"));
}

TEST_F(ViewOnlyInspection, TheSummaryWordsItsScoresAndCopesWithWhatIsAbsent)
{
    inspection->setServiceScore(87.456);
    // 87.456 rounds to two decimals. The tracking item score was not set and reads "N/A", and an
    // inspection without a type counts as internal.
    EXPECT_THAT(valuesOf(inspectionFacts(*inspection)), ElementsAre("", "", "87.46%", "N/A", "Internal"));
    EXPECT_THAT(valuesOf(signOffFacts(*inspection)), ElementsAre("", "No", "", "", ""));

    // Format "2" drops the percent sign, so the same score reads "87.46".
    inspection->setScoreFormat(u"2"_s);
    inspection->setType(make<Type>(u"1"_s));
    inspection->setConfirmedBy(make<Name>(u"Elena"_s, u"Marsh"_s));
    EXPECT_THAT(valuesOf(inspectionFacts(*inspection)), ElementsAre("", "", "87.46", "N/A", "External"));
    // Setting a confirming person is what turns "No" into "Yes"; there is no separate flag.
    EXPECT_THAT(valuesOf(signOffFacts(*inspection)), ElementsAre("", "Yes", "Elena Marsh", "", ""));

    inspection->setPartial(true);
    // Partial takes the place of both scores, the one that is set and the one that is absent.
    EXPECT_THAT(valuesOf(inspectionFacts(*inspection)), ElementsAre("", "", "Partial", "Partial", "External"));
}

TEST_F(ViewOnlyInspection, TheSummaryWritesAScoreWithTwoDecimalsAsTheChartsDo)
{
    inspection->setTrackingItemScore(100);
    // The charts write a point in every language, and so does the rest of the report.
    for (const char* locale : {"en_US", "fr_CA"}) {
        // French locales write a decimal comma, so fr_CA would show a number that was formatted by
        // the locale.
        device.localeName = QString::fromLatin1(locale);
        VZResourceManager::updateLocale();
        // Zero is a real score and must read "0.00%", not "N/A" as an absent one does.
        for (const auto& [score, text] : {std::pair(0.0, "0.00%"), {83.5, "83.50%"}, {87.456, "87.46%"}}) {
            inspection->setServiceScore(score);
            EXPECT_THAT(valuesOf(inspectionFacts(*inspection)), ElementsAre("", "", text, "100.00%", "Internal"))
                << locale;
        }
        inspection->details().first()->setWeight(1.5);
        // A weight is not padded to two decimals: 1.5 stays "1.5".
        EXPECT_EQ(valuesOf(lineFacts(*inspection->details().first())).back(), "1.5") << locale;
    }
}

TEST_F(ViewOnlyInspection, ATrackingItemNamesItsServiceAndOnlyARatedLineHasARating)
{
    const auto item = inspection->details().first();
    item->setTrackingItemName(u"Door\nmat"_s);
    item->setCustomRatingID(u"-1"_s);
    item->setWeight(1.5);
    // The tracking item yields eleven facts, the plain line below nine: the two extra ones are the
    // service name and the rating. Rating "-1" is worded "N/A".
    EXPECT_THAT(valuesOf(lineFacts(*item)),
                ElementsAre("Door\nmat", "Mop", "N/A", "", "", "Hall", "", "", "B", "West", "1.5"));
    EXPECT_THAT(valuesOf(lineFacts(*inspection->details().last())),
                ElementsAre("Sweep", "", "", "Hall", "", "", "", "", ""));

    openServices();
    // Four lines are listed but only the first has a rating, so there is one button.
    EXPECT_THAT(textsOf("ratingButton"), ElementsAre("N/A"));
    ui.tap("lineRow");
    // The facts keep the line break in the name, while the title turns it into a space.
    EXPECT_EQ(ui.textOf("titleDisplay"), "Door mat");
    EXPECT_EQ(ui.find("stripe").property("color").value<QColor>().name(), "#dedede");
}

TEST_F(ViewOnlyInspection, APicturePathReachesNoFileOutsideThePictureFolder)
{
    // The images folder has to exist for the path through it and back up to lead to the saved
    // picture. Otherwise the page would show nothing merely because no file was found.
    ASSERT_TRUE(QDir().mkpath(device.storageDirectory() + "/images"_L1));
    ASSERT_TRUE(ui.grab().save(device.storageDirectory() + "/private.jpg"_L1));
    open(routes::viewOnlyImage({.path = u"app-storage:/images/../private.jpg"_s}));

    EXPECT_FALSE(ui.find("fullPicture").property("hasPicture").toBool());
    // The path must not be taken for something to download either.
    EXPECT_FALSE(ui.find("fullPicture").property("download").value<QObject*>()->property("loading").toBool());
}

} // namespace
} // namespace vz::test
