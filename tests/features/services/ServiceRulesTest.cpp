/*
 * Tests the rules for working through an inspection's services: pending ratings, marking all,
 * filtering, searching and hiding the bars on scrolling. The fixture's service list is shared with
 * its inspection, so services added by a test are seen by a filter made from that inspection, and
 * applying the filter changes what the fixture's list yields. Most outcomes are folded into short
 * strings of ids or names, which lets one comparison cover every service. The scroll test needs
 * none of this and stands alone.
 */
#include "features/inspection/services/PendingRatings.h"
#include "features/inspection/services/ScrollHide.h"
#include "features/inspection/services/ServiceFilter.h"
#include "features/inspection/services/ServiceSearch.h"
#include "model/VZResourceManager.h"
#include "model/locations/SublocationSectionHash.h"
#include "support/Fixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using enum FilterResultType;

// One text serves as both id and name, so expectations can be written with either.
template <typename R>
Ref<R> named(const QString& idAndName)
{
    auto record = make<R>();
    record->setId(idAndName);
    record->setName(idAndName);
    return record;
}

Ref<CustomRating> rating(const QString& id, int orderID = 1)
{
    auto made = named<CustomRating>(id);
    made->setOrderID(orderID);
    return made;
}

class ServiceRulesTest : public Fixture {
protected:
    ServiceRulesTest()
    {
        // The list is still empty here. Services that add() appends later reach the inspection
        // through the shared list.
        inspection->setServiceList(services);
        inspection->setAreas({u"Any"_s, u"Hall"_s});
        inspection->setFrequencies({u"Any"_s, u"Daily"_s});
        inspection->setSpecialistTypes({u"Any"_s, u"Porter"_s});
        // The entry for no choice has the index 0, so East is 1 and West is 2. The same holds for
        // the lists above.
        inspection->setSublocations({u"None"_s, named<SubLocation>(u"East"_s), named<SubLocation>(u"West"_s)});
        // Sections belong to a sublocation: East has Desk, and West has none.
        inspection->setSections({{u"East"_s, {u"None"_s, named<SubLocationSection>(u"Desk"_s)}}});
    }

    Ref<JobTemplateService> add(const QString& name, int trackingItems = 0)
    {
        auto service = named<JobTemplateService>(name);
        service->setJobTemplateServiceID(name);
        // markAll() picks the rating by this template id, so services on "scale" get marked unless
        // a test moves them to another one.
        service->setCustomRatingTemplateID(u"scale"_s);
        for (int number = 0; number < trackingItems; ++number)
            service->trackingItems().append(make<TrackingItem>());
        services.append(service);
        return service;
    }

    /// The pending ratings of each service and then of its tracking items: "ab- c".
    QString pending() const
    {
        const auto idOf = [](const ServiceBase& item) {
            return item.currentDetail()->rating() ? item.currentDetail()->rating()->id() : u"-"_s;
        };
        QStringList words;
        // all() also yields the services that a filter hides, unlike the plain loop in shownBy().
        // That is how a test can tell that a hidden service was left untouched.
        for (const auto& service : services.all()) {
            words.append(idOf(*service));
            for (const auto& trackingItem : service->trackingItems())
                words.last() += idOf(*trackingItem);
        }
        return words.join(u' ');
    }

    QString shownBy(ServiceFilter& filter) const
    {
        // The choices take effect on the list at this call, so it has to come before the loop.
        filter.updateFilter();
        QStringList names;
        for (const auto& service : services)
            names.append(service->name());
        return names.join(u' ');
    }

    QStringList found(const QString& text) const
    {
        QStringList names;
        // Headers stand by their name alone; a match also carries its index within its own list.
        for (const SearchResult& result : searchServices(text, ServiceFilter(inspection), services))
            names.append(result.isHeader() ? result.name : u"%1@%2"_s.arg(result.name).arg(result.index));
        return names;
    }

    const Ref<Inspection> inspection = make<Inspection>();
    const RefList<JobTemplateService> services;
};

TEST_F(ServiceRulesTest, AServiceTakesTheFirstOfTheHighestApplicableRatingsOfItsTrackingItems)
{
    const auto service = add(u"s"_s, 4);
    const auto rate = [&](int index, const Ref<CustomRating>& given) {
        setPendingRating(*service->trackingItems().at(index), given);
        takeRatingFromTrackingItems(*service);
        // The first character is the service's own rating, so the ids used here differ in their
        // first character.
        return pending().left(1);
    };
    // The service starts with a rating of its own, to show that taking from the items also removes
    // one.
    setPendingRating(*service, rating(u"x"_s));
    EXPECT_EQ(rate(0, rating(u"-1"_s, 10)), u"-"_s);
    // An id of -1 would be cut to "-" as well, so the text above cannot tell it from no rating.
    // The order of 10 does not make -1 win either, as it is left out of the comparison.
    EXPECT_FALSE(service->currentDetail()->rating());
    EXPECT_EQ(rate(1, rating(u"a"_s, 1)), u"a"_s);
    EXPECT_EQ(rate(2, rating(u"b"_s, 2)), u"b"_s);
    // b and c share the order 2, and b's item comes first.
    EXPECT_EQ(rate(3, rating(u"c"_s, 2)), u"b"_s);
}

TEST_F(ServiceRulesTest, MarkAllRatesTheShownServicesThatQualifyAndOnlyTheirTrackingItems)
{
    const auto noted = add(u"noted"_s, 1);
    // A detail in the record is what makes a service or item count as rated in the UNRATED round.
    noted->details().append(make<InspectionDetail>());
    const auto selected = add(u"selected"_s, 1);
    const auto mixed = add(u"mixed"_s, 2);
    mixed->trackingItems().last()->details().append(make<InspectionDetail>());
    add(u"other scale"_s)->setCustomRatingTemplateID(u"other"_s);
    setPendingRating(*add(u"hidden"_s), rating(u"h"_s));
    services.setFilter([](const auto& service) { return service->name() != "hidden"_L1; });

    // The words stand for noted, selected, mixed, other scale and hidden. UNRATED skips noted with
    // its item and the last item of mixed. UNSELECTED keeps each o, and as selected itself is
    // skipped, its item stays empty. The fourth has no rating on its scale, and the fifth is
    // filtered out.
    for (const auto& [context, expected] : {std::pair{MarkContext::ALL, u"nn nn nnn - h"_s},
                                            {MarkContext::UNRATED, u"-- nn nn- - h"_s},
                                            {MarkContext::UNSELECTED, u"nn o- non - h"_s}}) {
        // Set again in each round, because clearAll() removes them at the end of the one before.
        setPendingRating(*selected, rating(u"o"_s));
        setPendingRating(*mixed->trackingItems().first(), rating(u"o"_s));
        markAll(services, {{u"scale"_s, rating(u"n"_s)}, {u"other"_s, nullptr}}, context);
        EXPECT_EQ(pending(), expected);
        clearAll(services);
        // Clearing also passes over the hidden service, which keeps its h.
        EXPECT_EQ(pending(), u"-- -- --- - h"_s);
    }
}

TEST_F(ServiceRulesTest, EachChoiceNarrowsTheListAndOnlyCommittedRatingsCount)
{
    add(u"hall"_s)->setAreaType(u"Hall"_s);
    add(u"daily"_s)->setFrequency(u"Daily"_s);
    const auto porter = add(u"porter"_s);
    porter->setSpecialistType(u"Porter"_s);
    setPendingRating(*porter, rating(u"-1"_s));
    // Commits the pending rating of porter to its details. The rating set on the next line comes
    // after that and stays pending, so hall still counts as unrated.
    inspection->addDetails();
    setPendingRating(*services.first(), rating(u"a"_s));

    ServiceFilter filter(inspection);
    for (const auto& [type, index, expected] : {std::tuple{AREA, 1, u"hall"_s},
                                                {FREQUENCY, 1, u"daily"_s},
                                                {FUNCTION, 1, u"porter"_s},
                                                {RATING, 1, u"porter"_s},
                                                {RATING, 2, u"hall daily"_s},
                                                {SUBLOCATION, 1, u"hall daily porter"_s}}) {
        // Choices add up, so each case starts from none.
        filter.clearFilter();
        filter.setIndex(type, index);
        EXPECT_EQ(shownBy(filter), expected);
    }
}

TEST_F(ServiceRulesTest, RequiredRatingsNarrowTheListToThoseOfExactlyTheChosenPlaceAndSaySoWhenNoneIsLeft)
{
    const RefList<SSADetail> required;
    for (const QString& section : {QString(), u"Desk"_s}) {
        // Two services are required in East: "east" without a section and "eastDesk" in the
        // section Desk.
        required.append(make<SSADetail>());
        required.last()->setJobTemplateServiceID(add(u"east"_s + section)->id());
        required.last()->setSubLocationID(u"East"_s);
        required.last()->setSectionID(section);
    }
    const auto ssaTemplate = make<SSATemplate>();
    ssaTemplate->setDetails(required);
    inspection->setSsaTemplates({ssaTemplate});

    ServiceFilter filter(inspection);
    EXPECT_EQ(shownBy(filter), u"east eastDesk"_s);
    filter.setIndex(SUBLOCATION, 1);
    // East without a section means exactly that, so the service required at its Desk is not
    // included.
    EXPECT_EQ(shownBy(filter), u"east"_s);
    filter.setIndex(SECTION, 1);
    EXPECT_EQ(shownBy(filter), u"eastDesk"_s);
    EXPECT_FALSE(filter.requiredOnlyHidesAll());
    filter.clearFilter();
    // Nothing is required in West, so the list is not narrowed until the user asks for required
    // ratings only.
    filter.setIndex(SUBLOCATION, 2);
    EXPECT_EQ(shownBy(filter), u"east eastDesk"_s);

    filter.setSSASelected(true);
    EXPECT_EQ(shownBy(filter), u""_s);
    EXPECT_TRUE(filter.requiredOnlyHidesAll());
    // No service is in the area Hall, so the list would be empty anyway and the required ratings
    // are not to blame.
    filter.setIndex(AREA, 1);
    EXPECT_EQ(shownBy(filter), u""_s);
    EXPECT_FALSE(filter.requiredOnlyHidesAll());
}

// The inspection holds "Any" first, as one stored under an earlier text or in another language does.
TEST_F(ServiceRulesTest, NoChoiceAgreesWithTheNounOfItsFilter)
{
    const struct {
        QString language, noSublocation, noSection, anyValue;
    } cases[] = {{u"fr"_s, u"Aucun"_s, u"Aucune"_s, u"Toutes"_s},
                 {u"es"_s, u"Ninguna"_s, u"Ninguna"_s, u"Cualquiera / Todas"_s},
                 {u"pt"_s, u"Nenhum"_s, u"Nenhuma"_s, u"Qualquer / Todas"_s},
                 {u"en-US"_s, u"None"_s, u"None"_s, u"Any / All"_s}};
    for (const auto& each : cases) {
        device.languageCode = each.language;
        VZResourceManager::updateLocale();
        ServiceFilter filter(inspection);
        // With East chosen there is a list of sections to label.
        filter.setIndex(SUBLOCATION, 1);
        EXPECT_EQ(filter.labels(SUBLOCATION).value(0), each.noSublocation) << each.language.toStdString();
        EXPECT_EQ(filter.labels(SECTION).value(0), each.noSection) << each.language.toStdString();
        for (const FilterResultType type : {AREA, FREQUENCY, FUNCTION})
            EXPECT_EQ(filter.labels(type).value(0), each.anyValue) << each.language.toStdString();
        // Just the first entry is put into the language; the values after it stay as the
        // inspection holds them.
        EXPECT_EQ(filter.labels(AREA).value(1), u"Hall"_s);
    }
}

TEST_F(ServiceRulesTest, ACodeOfAPlaceThatIsNotOfferedKeepsTheSublocation)
{
    ServiceFilter filter(inspection);
    const auto scan = [&](const QString& sublocationID, const QString& sectionID) {
        SublocationSectionHash place;
        place.setSublocationID(sublocationID);
        place.setSectionID(sectionID);
        filter.choosePlace(place, true);
        return std::pair(filter.index(SUBLOCATION), filter.index(SECTION));
    };
    EXPECT_EQ(scan(u"East"_s, u"Desk"_s), std::pair(1, 1));
    // North is unknown, so the whole code is ignored and East with Desk stays chosen.
    EXPECT_EQ(scan(u"North"_s, u"Desk"_s), std::pair(1, 1));
    // West is known but has no Desk, so the sublocation changes and the section falls back to no
    // choice.
    EXPECT_EQ(scan(u"West"_s, u"Desk"_s), std::pair(1, 0));
    EXPECT_EQ(filter.labels(SECTION).size(), 1);
}

TEST_F(ServiceRulesTest, TheSearchTakesAPatternAndSharesTwentyMatchesFairly)
{
    add(u"Abc"_s);
    add(u"Abc"_s);
    for (int number = 0; number < 30; ++number)
        add(u"Dust %1"_s.arg(number));

    // The blanks around the text are dropped, the point matches any character and case is ignored.
    // The two services named Abc give one match, at the index of the first.
    EXPECT_THAT(found(u" A.C "_s), testing::ElementsAre(u"Service"_s, u"Abc@0"_s));
    // A pattern that cannot be parsed finds nothing instead of failing, and the entries for no
    // choice are not searched. Desk is a section of East, which is not chosen here.
    for (const QString& text : {u"  "_s, u"("_s, u"none"_s, u"desk"_s})
        EXPECT_THAT(found(text), testing::IsEmpty());
    const QStringList results = found(u"st"_s);
    // Two headers and twenty matches: East and West use two places, and the 30 Dust services share
    // the other 18.
    EXPECT_EQ(results.size(), 22);
    EXPECT_THAT(results.first(5),
                testing::ElementsAre(u"Sublocation"_s, u"East@1"_s, u"West@2"_s, u"Service"_s, u"Dust 0@2"_s));
}

TEST(ScrollHide, HidesOnTheWayDownAndAtTheBottomAndShowsOnTheWayUpAndAtTheTop)
{
    ScrollHide bars;
    double from = 100;
    // Movement adds up over several calls. From 100, 20 down changes nothing and 21 hides the
    // bars; from 121, 20 up changes nothing and 21 shows them. An empty value means no change.
    for (const auto& [to, expected] : std::initializer_list<std::pair<double, std::optional<bool>>>{
             {110, {}}, {120, {}}, {121, false}, {101, {}}, {100, true}, {0, true}, {500, false}})
        EXPECT_EQ(bars.scrolled(std::exchange(from, to), to, 500), expected) << to;
}

} // namespace
} // namespace vz::test
