/*
 * Checks the weighted scores of an inspection, for services and for tracking items, and how a
 * score is written. A test builds one inspection with addService(), addItem(), rate() and
 * require(), then compares the four texts from shown(): services with defaults, services by their
 * ratings alone, and the same two for items. The constructor sets up the rating scales and a
 * percentage with at most one decimal.
 */
#include "features/inspection/summary/Scores.h"
#include "model/VZResourceManager.h"
#include "support/Fixture.h"

namespace vz::test {
namespace {

using testing::ElementsAre;

class ScoresTest : public Fixture {
protected:
    ScoresTest()
    {
        // Unrated work counts as 0.5 on the scale "halves" and not at all on "lenient". The
        // default of "broken" is an id that its scale does not have.
        addScale("halves", half->id());
        addScale("lenient", notApplicable->id());
        addScale("broken", "77");
        const auto ssaTemplate = make<SSATemplate>();
        // The list is still empty here. Places that require() adds later do count in the scores,
        // so the template has to share this list.
        ssaTemplate->setDetails(required);
        inspection->setSsaTemplates({ssaTemplate});
        inspection->setServiceList({});
        location->setInspectionScoreDisplayTypeID("1");
        location->setInspectionScoreDisplayDecimalPlaces(1);
    }

    static Ref<CustomRating> ratingOf(const QString& id, double percentage)
    {
        auto rating = make<CustomRating>();
        rating->setId(id);
        rating->setPercentage(percentage);
        return rating;
    }

    void addScale(const QString& id, const QString& defaultID)
    {
        scales[id] = make<CustomRatingTemplate>();
        scales[id]->setCustomRatings({{half->id(), half}, {notApplicable->id(), notApplicable}});
        scales[id]->setDefaultCustomRatingID(defaultID);
    }

    Ref<JobTemplateService> addService(const QString& id, double weight, const QString& scale = "halves")
    {
        auto service = make<JobTemplateService>();
        service->setJobTemplateServiceID(id);
        service->setWeight(weight);
        service->setCustomRatingTemplateID(scale);
        inspection->serviceList().append(service);
        return service;
    }

    static Ref<TrackingItem> addItem(const Ref<JobTemplateService>& service, double weight)
    {
        auto item = make<TrackingItem>();
        item->setWeight(weight);
        service->trackingItems().append(item);
        return item;
    }

    static void rate(const Ref<ServiceBase>& item, const Ref<CustomRating>& rating, const QString& sublocation = {},
                     const QString& section = {})
    {
        const auto entry = make<InspectionDetail>();
        entry->setRating(rating);
        entry->setSublocationID(sublocation);
        entry->setSectionID(section);
        // Adds an entry and replaces none, so rating an item twice makes two entries that both
        // count.
        item->details().append(entry);
    }

    void require(const QString& service, const QString& sublocation, const QString& section)
    {
        const auto place = make<SSADetail>();
        place->setJobTemplateServiceID(service);
        place->setSubLocationID(sublocation);
        place->setSectionID(section);
        required.append(place);
    }

    QStringList shown() const
    {
        // Hands over the inspection and the scales and nothing else; the location matters just for
        // the writing.
        const auto [services, items] = computeScores(*inspection, scales);
        return {services.withDefaults.text(*location), services.ratedOnly.text(*location),
                items.withDefaults.text(*location), items.ratedOnly.text(*location)};
    }

    Ref<CustomRating> good = ratingOf("1", 0.8);
    Ref<CustomRating> half = ratingOf("2", 0.5);
    // Its 0 is not a score of nothing: an entry with this rating is left out along with its
    // weight.
    Ref<CustomRating> notApplicable = ratingOf("-1", 0);
    Map<Ref<CustomRatingTemplate>> scales;
    RefList<SSADetail> required;
    Ref<ServiceLocation> location = make<ServiceLocation>();
    Ref<Inspection> inspection = make<Inspection>();
};

TEST_F(ScoresTest, EveryRatedEntryCountsByWeightWhateverTheFilterShows)
{
    const auto rated = addService("a", 1);
    rate(rated, good);
    // An entry without a rating counts at the default of 0.5 in the first score and is missing
    // from the second.
    rate(addService("b", 3), nullptr);
    rate(addService("c", 9), notApplicable);
    const auto twice = addItem(rated, 2);
    rate(twice, good);
    rate(twice, half);
    // A rating on currentDetail() is not among the entries, so this item still counts as unrated,
    // with 4 x 0.5.
    addItem(rated, 4)->currentDetail()->setRating(good);
    // The filter hides every service. The scores must look past it and also leave it in place,
    // which the last line checks.
    inspection->serviceList().setFilter([](const auto&) { return false; });

    // (0.8 + 3 x 0.5) / 4; 0.8; (1.6 + 1 + 4 x 0.5) / 8; (1.6 + 1) / 4
    EXPECT_THAT(shown(), ElementsAre("57.5%", "80%", "57.5%", "65%"));
    EXPECT_TRUE(inspection->serviceList().isEmpty());
}

TEST_F(ScoresTest, TheDefaultCountsOnceForEachRequiredPlaceWithoutARating)
{
    const auto service = addService("a", 1);
    addItem(service, 1);
    rate(addItem(service, 1), good, "5", "9");
    // Section 10 is not the required 9, so this rating counts but leaves the place 5 and 9 open.
    rate(service, good, "5", "10");
    rate(service, good);
    require("a", "5", "9");
    require("a", "6", {});
    // The empty ids mean the same place as the null ones of the rating above, so the service has
    // this place filled.
    require("a", "", "");
    // No service has this id, so the place adds nothing.
    require("gone", "5", "9");

    // The service misses two places: (1.6 + 2 x 0.5) / 4. Its items miss three and two: (0.8 + 5 x 0.5) / 6.
    EXPECT_THAT(shown(), ElementsAre("65%", "80%", "55%", "80%"));
}

TEST_F(ScoresTest, WhatHasNoValueIsLeftOut)
{
    // Four ways to have no value: a default that does not apply, a default missing from its scale,
    // a scale that is not in the map, and a percentage that is not a number. With no weight left
    // the text is N/A and not 0%.
    addItem(addService("a", 1, "lenient"), 1);
    addService("b", 1, "broken");
    addService("c", 1, "withdrawn");
    rate(addService("d", 1), ratingOf("3", qQNaN()));
    EXPECT_THAT(shown(), ElementsAre("N/A", "N/A", "N/A", "N/A"));

    // One rating is enough for both service scores. The only item still has no value, so the item
    // scores stay as they were.
    rate(addService("e", 1), good);
    EXPECT_THAT(shown(), ElementsAre("80%", "80%", "N/A", "N/A"));
}

TEST_F(ScoresTest, AScoreIsWrittenAsTheLocationAsksInTheDevicesLocale)
{
    // Type 2 writes the plain value and type 1 a percentage. The decimal places are an upper
    // limit, so 0.6 and 100% get no zeros added; 62.5 is rounded up to 63, and two thirds becomes
    // 66,67 with the comma of the locale.
    const struct {
        const char *locale, *type;
        int decimalPlaces;
        double value;
        const char* text;
    } cases[]{{"en_US", "2", 2, 0.6, "0.6"},
              {"en_US", "1", 0, 0.625, "63%"},
              {"en_US", "1", 2, 1, "100%"},
              {"fr_CA", "1", 2, 2.0 / 3, "66,67%"}};
    for (const auto& each : cases) {
        device.localeName = each.locale;
        // The new locale takes effect with this call, so it has to come before the text is made.
        VZResourceManager::updateLocale();
        location->setInspectionScoreDisplayTypeID(each.type);
        location->setInspectionScoreDisplayDecimalPlaces(each.decimalPlaces);
        Score score;
        score.add(1, each.value);
        EXPECT_EQ(score.text(*location), each.text);
    }
}

} // namespace
} // namespace vz::test
