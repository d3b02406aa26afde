/*
 * Checks what a newly started inspection contains: its identity, services with tracking items,
 * rating scales, question templates and filter lists, drawn from one stored download. Each test
 * calls startInspection, optionally with job template ids, question template ids and a template
 * type, and compares the resulting objects; some also ask the DAO directly. Lists are compared as
 * comma-joined text, so their order counts as much as their content.
 */
#include "model/VZResourceManager.h"
#include "platform/Digest.h"
#include "platform/records/Conversions.h"
#include "store/InspectionDAO.h"
#include "support/store/SampleLocations.h"
#include "support/store/StoreFixture.h"

namespace vz::test {
namespace {

class NewInspectionTest : public StoreFixture {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without its
    // data.
    void SetUp() override { ASSERT_TRUE(storeDownload()); }

    InspectionDAO dao;
};

TEST_F(NewInspectionTest, ItNamesItsAuthorAndGetsItsIdLater)
{
    const auto inspection = startInspection();
    EXPECT_EQ(inspection->UID(), md5Hex(idText(clock.now().toMSecsSinceEpoch()) + u"71"_s));
    EXPECT_EQ(inspection->inspectedBy()->name()->toString(), u"Ann Lee"_s);
    EXPECT_EQ(inspection->type()->id(), u"1"_s);
    EXPECT_TRUE(inspection->id().isNull());

    // Started before the wait, so both inspections get their ids from the same round of writes.
    // The ids appear on the objects already held, in starting order.
    const auto second = startInspection();
    waitForWrites();
    EXPECT_EQ(inspection->id(), u"1"_s);
    EXPECT_EQ(second->id(), u"2"_s);
    EXPECT_NE(second->UID(), inspection->UID());
}

TEST_F(NewInspectionTest, ServicesComeByNameEachWithTrackingItemsOfItsOwn)
{
    const auto inspection = startInspection();
    const auto services = inspection->serviceList();
    ASSERT_EQ(joined(services), "Dust,Mop floors,Windows");
    EXPECT_EQ(joined(services, u"jobTemplateServiceID"), "102,101,111");
    EXPECT_EQ(joined(services, u"weight"), "1,2.5,1");

    const auto items = services.at(1)->trackingItems();
    ASSERT_EQ(joined(items), "Corners,Stairs");
    EXPECT_EQ(items.last()->weight(), 3);
    EXPECT_EQ(items.last()->service(), services.at(1));
    EXPECT_EQ(items.last()->customRatingTemplateID(), u"20"_s);
    EXPECT_EQ(joined(services.first()->trackingItems(), u"weight"), "4");
}

TEST_F(NewInspectionTest, EveryScaleOffersNotApplicable)
{
    const auto inspection = startInspection();
    const auto ratings = inspection->customRatingTemplateMap();
    // The entry with id -1 is the not-applicable one: its percentage is NaN, it is not deficient,
    // and it ends both scales in this map.
    ASSERT_EQ(joined(ratings[u"20"_s], u"id"), "2,1,-1");
    EXPECT_EQ(joined(ratings[u"20"_s], u"percentage"), "0.9,0,NaN");
    EXPECT_EQ(joined(ratings[u"20"_s], u"deficient"), "false,true,false");
    EXPECT_EQ(ratings[u"20"_s].last(), ratings[u"21"_s].last());

    ASSERT_EQ(joined(inspection->customRatingTemplates()), "Quality,Done");
    EXPECT_EQ(joined(inspection->customRatingTemplates(), u"defaultCustomRatingID"), "2,-1");
    // The order is numeric and descending; compared as text, 2 would come before 10.
    EXPECT_EQ(joined(inspection->customRatingTemplates().first()->customRatings(), u"orderID"), "10,2,1");

    const auto scales = dao.getCustomRatingTemplateMap(harborTower, {u"11"_s});
    ASSERT_EQ(joined(scales.keys()), "21");
    EXPECT_EQ(joined(scales.first()->customRatings(), u"id"), "-1,3");
    EXPECT_TRUE(dao.getCustomRatingMap(u"2"_s, {u"11"_s}).isEmpty());
    EXPECT_EQ(joined(dao.getCustomRatingMap().keys()), "20,21");
}

TEST_F(NewInspectionTest, QuestionsComeInOrderAndUnanswered)
{
    const auto templates = startInspection()->customQuestionTemplates();
    ASSERT_EQ(joined(templates), "Supplies,Safety");
    EXPECT_EQ(templates.last()->headingText(), u"Look around"_s);
    EXPECT_TRUE(templates.last()->selected());

    const auto questions = templates.last()->questions();
    ASSERT_EQ(joined(questions, u"prompt"), "Exits,Hazards");
    EXPECT_EQ(joined(questions, u"type"), "2,1");
    EXPECT_EQ(joined(questions.first()->possibleAnswers(), u"prompt"), "Free,Blocked");
    EXPECT_EQ(questions.last()->options().value(u"4"_s), u"single"_s);
    EXPECT_TRUE(questions.last()->required());
    EXPECT_TRUE(questions.last()->answer().isNull());
}

TEST_F(NewInspectionTest, FilterChoicesAreAlphabeticalAfterTheirFirstEntry)
{
    const auto inspection = startInspection();
    // Neither case nor accent decides the order. By code point, Office would precede atrium and
    // Étage would come last.
    EXPECT_EQ(joined(inspection->areas()), "Any / All,atrium,Étage,Office");
    EXPECT_EQ(joined(inspection->frequencies()), "Any / All,Daily,Weekly");
    EXPECT_EQ(joined(inspection->sublocations()), "None,basement,Lobby");
    EXPECT_EQ(joined(inspection->sections().keys()), "501,502");
    EXPECT_EQ(joined(inspection->sections()[u"501"_s]), "None,east,West");
    // A key without sections still has a list that holds the first entry.
    EXPECT_EQ(joined(inspection->sections()[u"502"_s]), "None");
}

TEST_F(NewInspectionTest, TheFirstEntryOfEachFilterAgreesWithItsNoun)
{
    device.languageCode = u"fr"_s;
    VZResourceManager::updateLocale();
    const auto inspection = startInspection();
    // Going back to English before the checks shows that the entries take their language when the
    // inspection is started. French tells the nouns apart, with Aucun for sublocations and Aucune
    // for sections, where English has None for both.
    device.languageCode = u"en-US"_s;
    VZResourceManager::updateLocale();
    EXPECT_EQ(joined(inspection->areas()), "Toutes,atrium,Étage,Office");
    EXPECT_EQ(joined(inspection->frequencies()), "Toutes,Daily,Weekly");
    EXPECT_EQ(inspection->specialistTypes().first(), u"Toutes"_s);
    EXPECT_EQ(joined(inspection->sublocations()), "Aucun,basement,Lobby");
    EXPECT_EQ(joined(inspection->sections()[u"501"_s]), "Aucune,east,West");
}

TEST_F(NewInspectionTest, UntickedTemplatesTakeTheirRequiredRatingsAlong)
{
    EXPECT_EQ(joined(startInspection()->ssaTemplateIDs()), "40,41");

    const auto daily = startInspection({u"10"_s}, {u"30"_s});
    EXPECT_EQ(joined(daily->serviceList()), "Dust,Mop floors");
    EXPECT_EQ(joined(daily->customQuestionTemplates()), "Safety");
    ASSERT_EQ(joined(daily->ssaTemplates()), "Floors");
    EXPECT_EQ(joined(daily->ssaTemplates().first()->details(), u"sectionID"), "601");

    // Empty lists choose nothing, whereas leaving the arguments out, as at the top of this test,
    // brings both rating templates.
    const auto bare = startInspection(List<QString>(), List<QString>());
    EXPECT_EQ(bare->serviceList().size() + bare->customQuestionTemplates().size() + bare->ssaTemplates().size(), 0);
    EXPECT_EQ(joined(bare->areas()), "Any / All");
}

TEST_F(NewInspectionTest, ATemplateTypeBringsTemplatesThatTheLocationDoesNotListItself)
{
    EXPECT_EQ(joined(dao.getJobTemplatesByServiceLocationID(harborTower)), "Daily,Weekly");
    EXPECT_EQ(joined(dao.loadSectionsForFilter(harborTower, u"511"_s)), "");
    EXPECT_EQ(joined(dao.loadSectionsForFilter(harborTower, u"511"_s, nightShift)), "Ramp");

    const auto inspection = startInspection({u"10"_s}, {u"31"_s}, nightShift);
    // Without a type, id 10 brings Dust and Mop floors; with nightShift the same id gives Lock up
    // alone.
    EXPECT_EQ(joined(inspection->serviceList()), "Lock up");
    EXPECT_EQ(joined(inspection->customRatingTemplates()), "Done");
    EXPECT_EQ(joined(inspection->customQuestionTemplates()), "Alarm,Safety");
    EXPECT_EQ(joined(inspection->ssaTemplates()), "Doors");
    EXPECT_EQ(joined(inspection->sublocations()), "None,basement,Gate,Lobby");
}

TEST_F(NewInspectionTest, IdListsMayBeLongerThanAStatementHasParameters)
{
    // The list can be filled although it is const. Its 39,990 ids exceed the 32,766 parameters
    // that current SQLite allows in a statement by default, and they stop at 11, which leaves out
    // template 10 with Dust and Mop floors.
    const List<QString> ids;
    for (int id = 40000; id >= 11; --id)
        ids.append(idText(id));
    const auto inspection = startInspection(ids, ids);
    EXPECT_EQ(joined(inspection->serviceList()), "Lock up,Windows");
    EXPECT_EQ(joined(inspection->ssaTemplates()), "Glass");
}

} // namespace
} // namespace vz::test
