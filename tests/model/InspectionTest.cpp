/*
 * Tests how an inspection decides whether its ratings are complete, how pending entries become
 * committed ones and how a deep copy keeps its links. The fixture builds a small tree of two
 * services and a tracking item, partly hidden by a filter. The pending entry of an item is its
 * currentDetail(), which addDetails() moves to details(); rate() appends there directly. The other
 * tests cover single entries, the brightness of rating colours, and signatures that are read from
 * stroke text, clipped and painted.
 */
#include "model/inspection/Inspection.h"
#include "platform/records/DeepCopy.h"
#include "support/Fixture.h"

namespace vz::test {
namespace {

using testing::ElementsAre;

Ref<CustomRating> rating(const QString& id)
{
    auto rating = make<CustomRating>();
    rating->setId(id);
    return rating;
}

// Appends a finished entry straight to details(), past currentDetail() and addDetails(), so the
// item has a committed rating at once. A place that is left out stays a null string.
void rate(ServiceBase& item, const QString& ratingID, const QString& sublocationID = {}, const QString& sectionID = {})
{
    const auto entry = make<InspectionDetail>();
    entry->setRating(rating(ratingID));
    entry->setSublocationID(sublocationID);
    entry->setSectionID(sectionID);
    item.details().append(entry);
}

/// Two services, of which the filter shows only the floors. The windows have one tracking item.
class AnInspection : public Fixture {
protected:
    AnInspection()
    {
        floors->setJobTemplateServiceID(u"1"_s);
        windows->setJobTemplateServiceID(u"2"_s);
        windows->trackingItems().append(sills);
        sills->setService(windows);
        inspection->setServiceList({floors, windows});
        // The filter reads floors through this whenever it runs, so it may be used only while the
        // fixture lives.
        inspection->serviceList().setFilter([this](const auto& service) { return service == floors; });
    }

    // Installs two templates, 5 without details and 9 with the one required rating, and asks the
    // inspection about them. They stay installed after the call, which later checks in the tests
    // build on.
    bool isUnratedWhenRequiring(const QString& serviceID, const QString& sublocationID, const QString& sectionID)
    {
        const auto required = make<SSADetail>();
        required->setJobTemplateServiceID(serviceID);
        required->setSubLocationID(sublocationID);
        required->setSectionID(sectionID);
        const auto ssaTemplate = make<SSATemplate>(u"9"_s);
        ssaTemplate->setDetails({required});
        inspection->setSsaTemplates({make<SSATemplate>(u"5"_s), ssaTemplate});
        return inspection->hasUnratedSSA();
    }

    Ref<Inspection> inspection = make<Inspection>();
    Ref<JobTemplateService> floors = make<JobTemplateService>();
    Ref<JobTemplateService> windows = make<JobTemplateService>();
    Ref<TrackingItem> sills = make<TrackingItem>();
};

TEST_F(AnInspection, IsUnratedUntilEveryItemHasACommittedRatingWhateverTheFilterShows)
{
    // The committed entry holds the unrated id and the rating 7 is still pending, so neither of
    // them counts.
    rate(*floors, CustomRating::UNRATED_RATING_ID);
    floors->currentDetail()->setRating(rating(u"7"_s));
    EXPECT_TRUE(inspection->hasUnratedServicesInner());

    rate(*floors, CustomRating::NA_RATING_ID);
    // The NA rating counts as rated. The inner check is content with floors, the one service
    // shown, while the full check also finds the hidden windows.
    EXPECT_FALSE(inspection->hasUnratedServicesInner());
    EXPECT_TRUE(inspection->hasUnratedServices());

    // Rating the service is not enough, because its tracking item needs a committed rating of its
    // own.
    rate(*windows, u"7"_s);
    EXPECT_TRUE(inspection->hasUnratedServices());
    rate(*sills, u"7"_s);
    EXPECT_FALSE(inspection->hasUnratedServices());
}

TEST_F(AnInspection, NeedsEachRequiredRatingFromItsOwnServiceAtItsOwnPlace)
{
    // This entry has a null sublocation and an empty section. The first check below asks for the
    // reverse, so null and empty have to match as the same place.
    rate(*windows, u"7"_s, {}, u""_s);
    rate(*windows, u"7"_s, u"10"_s, u"20"_s);
    // An unrated entry at the right place does not meet a requirement, and neither does the next
    // one, as it belongs to the tracking item and not to the service.
    rate(*windows, CustomRating::UNRATED_RATING_ID, u"11"_s);
    rate(*sills, u"7"_s, u"12"_s);

    EXPECT_FALSE(isUnratedWhenRequiring(u"2"_s, u""_s, {}));
    EXPECT_FALSE(isUnratedWhenRequiring(u"2"_s, u"10"_s, u"20"_s));
    // The rating at sublocation 10 was given in section 20, so it does not answer for sublocation
    // 10 without a section.
    EXPECT_TRUE(isUnratedWhenRequiring(u"2"_s, u"10"_s, {}));
    EXPECT_TRUE(isUnratedWhenRequiring(u"2"_s, u"11"_s, {}));
    EXPECT_TRUE(isUnratedWhenRequiring(u"2"_s, u"12"_s, {}));
    // The same place under another service does not count, and a required service that the
    // inspection lacks, 99, leaves it unrated.
    EXPECT_TRUE(isUnratedWhenRequiring(u"1"_s, u"10"_s, u"20"_s));
    EXPECT_TRUE(isUnratedWhenRequiring(u"99"_s, {}, {}));

    // Without services nothing is unrated, although the template installed last still requires
    // service 99.
    inspection->setServiceList({});
    EXPECT_FALSE(inspection->hasUnratedSSA());
    // Setting null does not clear the templates' ids.
    inspection->setSsaTemplates(nullptr);
    EXPECT_THAT(inspection->ssaTemplateIDs().toQList(), ElementsAre(u"5"_s, u"9"_s));
}

TEST_F(AnInspection, CountsAbsentListsAndIdsAsEmpty)
{
    // The service id is never set here, and it still has to match a required id that is the empty
    // string.
    const auto unnamed = make<JobTemplateService>();
    rate(*unnamed, u"7"_s);
    inspection->setServiceList({unnamed});
    EXPECT_FALSE(isUnratedWhenRequiring(u""_s, u""_s, u""_s));
    EXPECT_FALSE(inspection->hasUnratedServices());

    // With a null list addDetails() has nothing to do, and it must leave the list null and not put
    // an empty one in its place.
    inspection->setServiceList(nullptr);
    inspection->addDetails();
    EXPECT_FALSE(inspection->hasUnratedSSA());
    EXPECT_FALSE(inspection->hasUnratedServices());
    EXPECT_TRUE(inspection->serviceList().isNull());
}

TEST_F(AnInspection, CommitsPendingEntriesAtTheCurrentPlaceAlsoBehindTheFilter)
{
    // The pending entries get no place of their own below, so the 10 and 20 found in the committed
    // entry come from these two calls.
    inspection->setCurrentSublocation(make<SubLocation>(u"10"_s));
    inspection->setCurrentSection(make<SubLocationSection>(u"20"_s));
    const auto good = rating(u"7"_s);
    windows->currentDetail()->setRating(good);
    sills->currentDetail()->setNotes(u"Dusty"_s);
    int updates = 0;
    const auto subscription = windows->observe("_fireUpdate"_L1, [&] { ++updates; });

    inspection->addDetails();
    // The first call uses up the pending entries. The second must find nothing to commit, or
    // windows would end with two entries and two updates.
    inspection->addDetails();

    ASSERT_EQ(windows->details().size(), 1);
    const auto entry = windows->details().first();
    EXPECT_EQ(entry->id(), 0);
    EXPECT_EQ(entry->rating(), good);
    EXPECT_EQ(entry->ratingID(), u"7"_s);
    EXPECT_EQ(entry->sublocationID(), u"10"_s);
    EXPECT_EQ(entry->sectionID(), u"20"_s);
    EXPECT_EQ(updates, 1);
    // Notes without a rating are enough for an entry, whereas the untouched floors get none. Both
    // items committed here lie behind the filter, which still shows only floors afterwards.
    ASSERT_EQ(sills->details().size(), 1);
    EXPECT_EQ(sills->details().first()->notes(), u"Dusty"_s);
    EXPECT_TRUE(floors->details().isEmpty());
    EXPECT_THAT(inspection->serviceList().toQList(), ElementsAre(floors));
}

TEST_F(AnInspection, CommitsAPictureOnlyWhenItsEntryIsAddableAndThenFiltersAgain)
{
    // This filter hides a service as soon as it has an entry, so the list itself tells whether
    // addDetails() has committed something and filtered again.
    inspection->serviceList().setFilter([](const auto& service) { return service->details().isEmpty(); });
    floors->currentDetail()->setImageURL(u"app-storage:/images/IMG1.jpg"_s);
    floors->currentDetail()->setIsAddableDetail(false);
    inspection->addDetails();
    EXPECT_EQ(inspection->serviceList().size(), 2);

    // The same picture is now committed: floors gains an entry and drops out of the list, which
    // leaves windows.
    floors->currentDetail()->setIsAddableDetail(true);
    inspection->addDetails();
    EXPECT_THAT(inspection->serviceList().toQList(), ElementsAre(windows));
}

TEST_F(AnInspection, IsCopiedWithItsSharedRecordsButWithoutFilterOrDrawings)
{
    // One rating object is used both in the template map and in the pending entry of sills, so
    // that the copy can be checked for sharing it in the same way.
    const auto poor = rating(u"7"_s);
    poor->setColorHexString(u"800000"_s);
    inspection->setCustomRatingTemplateMap({{u"3"_s, RefList<CustomRating>{poor}}});
    // The list mixes a plain text with a record, and the copy must carry over both kinds.
    inspection->setSections({{u"10"_s, List<Value>{u"None"_s, make<SubLocationSection>(u"20"_s)}}});
    sills->currentDetail()->setRating(poor);
    inspection->setCurrentService(windows);
    inspection->setCurrentTrackingItem(sills);
    inspection->createClientSignatureSpriteFromPaths();

    const auto copy = deepCopy(inspection);

    // The original shows one service through its filter, so a size of two means that the copy has
    // no filter.
    ASSERT_EQ(copy->serviceList().size(), 2);
    EXPECT_EQ(copy->currentService(), copy->serviceList().last());
    // A record that is reached by several ways must be copied once, with all links leading to that
    // copy. A link left pointing at the original would let a change in one inspection show up in
    // the other.
    const auto item = copy->currentService()->trackingItems().first();
    EXPECT_NE(item, sills);
    EXPECT_EQ(item, copy->currentTrackingItem());
    EXPECT_EQ(item->service(), copy->currentService());
    EXPECT_EQ(item->currentDetail()->rating(), copy->customRatingTemplateMap()[u"3"_s].first());
    EXPECT_FALSE(item->currentDetail()->rating()->isLightColor());
    EXPECT_EQ(copy->sections()[u"10"_s].last()[u"id"], Value(u"20"_s));
    EXPECT_FALSE(copy->clientSignatureSprite);
}

TEST(AnEntry, FollowsItsRatingAndPlacesWithTheirIdsAndIsCopiedWithoutTies)
{
    const auto entry = make<InspectionDetail>();
    // Clearing a rating that was never set leaves the id null, whereas clearing one that was set,
    // at the end of this block, leaves an empty text.
    entry->setRating(nullptr);
    EXPECT_TRUE(entry->ratingID().isNull());
    entry->setRating(rating(CustomRating::UNRATED_RATING_ID));
    EXPECT_FALSE(entry->isRated());
    entry->setRating(rating(CustomRating::NA_RATING_ID));
    EXPECT_TRUE(entry->isRated());
    entry->setRating(nullptr);
    EXPECT_TRUE(isSameValue(entry->ratingID(), u""_s));

    const auto good = rating(u"7"_s);
    entry->setRating(good);
    entry->setSubLocation(make<SubLocation>(u"10"_s));
    entry->setSection(make<SubLocationSection>(u"20"_s));
    entry->setId(12);
    entry->setNotes(u"Dusty"_s);
    // The copy shares the rating and place records and takes over their ids, but its own id starts
    // again at 0 and not at 12.
    const auto copy = make<InspectionDetail>(entry);
    EXPECT_EQ(copy->id(), 0);
    EXPECT_EQ(copy->rating(), good);
    EXPECT_EQ(copy->ratingID(), u"7"_s);
    EXPECT_EQ(copy->subLocation(), entry->subLocation());
    EXPECT_EQ(copy->sectionID(), u"20"_s);

    // Changes to the copy must not reach the original. Clearing a place makes its id null, unlike
    // clearing a rating.
    copy->setNotes(u"Clean"_s);
    copy->setSubLocation(nullptr);
    copy->setSection(nullptr);
    EXPECT_EQ(entry->notes(), u"Dusty"_s);
    EXPECT_EQ(entry->sublocationID(), u"10"_s);
    EXPECT_TRUE(copy->sublocationID().isNull() && copy->sectionID().isNull());
}

TEST(ARating, IsLightAboveABrightnessOf160AndStaysSoWithoutAColour)
{
    // One rating goes through all steps, so their order matters: the null colour follows a dark
    // one and the later empty colour a light one, and both read as the step before. A0 is 160 in
    // every channel and so not above the limit, while A1 is 161 and is. A text that is not fully
    // hexadecimal, as FFFFFZ, is not light.
    const std::pair<QString, bool> steps[] = {
        {u""_s, true}, {u"A0A0A0"_s, false}, {{}, false},         {u"A1A1A1"_s, true},
        {u""_s, true}, {u"FF0000"_s, false}, {u"00ff00"_s, true}, {u"FFFFFZ"_s, false},
    };
    CustomRating rating;
    for (const auto& [colour, isLight] : steps) {
        rating.setColorHexString(colour);
        EXPECT_EQ(rating.isLightColor(), isLight) << colour.toStdString();
    }
}

TEST(ASignature, IsDrawnFromItsStrokeText)
{
    // The text starts with width and height, then gives each line as M with its start and L with
    // its end. Fractions such as 50.5 and the trailing space must survive the round trip.
    const QString text = u"300 150 M 10 10 L 50 10 M 50 10 L 50.5 40 "_s;
    const auto drawing = SignatureDrawing::fromStrokeText(text);
    EXPECT_EQ(drawing.toStrokeText(), text);

    const QImage image = drawing.toImage();
    EXPECT_EQ(image.size(), QSize(300, 150));
    // The point (30, 10) lies on the first stroke, which runs from x 10 to 50 at y 10; (5, 5) is
    // bare background.
    EXPECT_EQ(image.pixel(30, 10), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(ASignature, EndsWhereItsTextIsCutOff)
{
    // The tails break off after M, lack the last y, or have a word for a number. Reading stops at
    // the first fault, so the sound "L 1 1" after the bad pair adds nothing, and the complete line
    // before the tail is kept.
    for (const auto* tail : {u"M", u"M 5 5 L 9 ", u"L x 9 L 1 1 "}) {
        const auto drawing = SignatureDrawing::fromStrokeText(u"30 15 M 1 2 L 3 4 "_s.append(QStringView(tail)));
        EXPECT_EQ(drawing.toStrokeText(), u"30 15 M 1 2 L 3 4 "_s);
    }
    // An image needs both a width and a height, neither of them negative; otherwise it is null.
    for (const QString& text : {QString(), u"30"_s, u"300 "_s, u"-5 9 "_s})
        EXPECT_TRUE(SignatureDrawing::fromStrokeText(text).toImage().isNull());
}

TEST(ASignature, IsCutToWhatCanBeSeen)
{
    // Lines are cut 2 units outside the area: x from -50 to 150 becomes -2 to 102, and y from -90
    // to 90 becomes -2 to 52. The first line lies inside and stays as it is, and the last starts
    // at x 200 and is dropped.
    const SignatureDrawing drawing{
        .size = {100, 50}, .lines = {{10, 10, 50, 10}, {-50, 10, 150, 10}, {10, -90, 10, 90}, {200, 9, 300, 9}}};
    EXPECT_THAT(drawing.linesWithin({0, 0, 100, 50}),
                ElementsAre(QLineF(10, 10, 50, 10), QLineF(-2, 10, 102, 10), QLineF(10, -2, 10, 52)));

    // Found by fuzzing: lines that run far past a narrow image took the painter seconds each.
    const auto found = SignatureDrawing::fromStrokeText(u"1 8192 M 0 0 L 2150332 8000 L 0 0 L 2150332 8000 L 0 0 "_s);
    // The reach is half a unit wider than the margin of 2, which leaves room for rounding at the
    // cut ends.
    const QRectF reach = QRectF(0, 0, 1, 8192).adjusted(-2.5, -2.5, 2.5, 2.5);
    for (const QLineF& line : found.linesWithin({0, 0, 1, 8192}))
        EXPECT_TRUE(reach.contains(line.p1()) && reach.contains(line.p2()));
    // Cutting must not lose the visible part: the strokes start at the corner, so that pixel is
    // still black.
    EXPECT_EQ(found.toImage().pixel(0, 0), qRgb(0, 0, 0));
}

} // namespace
} // namespace vz::test
