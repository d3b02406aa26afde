/*
 * Checks the reports that the server gives through its download destination, once from a long
 * history and once from an inspection placed straight into the server's world. Both go through
 * ask(), which drops the fault, so a refused call shows up as a default value in the checks that
 * follow. The tests clear or fill server.world() to settle what the reports are made from.
 */
#include "ServerTest.h"
#include "model/reports/AverageInspectionReport.h"
#include "model/reports/PastInspection.h"

#include <QImage>

namespace vz::test {
namespace {

class ServerReports : public ServerTest {
protected:
    Value ask(const QString& operation, std::vector<Value> arguments)
    {
        return call(destinations::download, operation, std::move(arguments)).result;
    }

    RefList<PastInspection> pastInspections(const QString& locationID, int count)
    {
        return ask(u"getPastInspectionsV2"_s, {locationID, true, true, false, count}).to<RefList<PastInspection>>();
    }

    Value contentOf(const QString& id)
    {
        return ask(u"getInspectionDetailsAndQuestions"_s, {demo::serviceProviderID, id, true});
    }
};

TEST_F(ServerReports, AYearOfHistoryComesOutTheSameAfterARestartOnAnotherDay)
{
    const auto inspections = pastInspections(demo::harborPoint.id, 100);
    // 73 is below the 100 asked for, so this is the whole history and not a list cut off at the
    // limit.
    ASSERT_EQ(inspections.size(), 73);
    // Fetches the details anew on each call and replaces those of the same inspection, so the
    // second score comes from what the server says after the change below.
    const auto scoreOfNewest = [&] {
        inspections.first()->setDetails(
            contentOf(inspections.first()->id())[u"details"].to<RefList<PastInspectionDetail>>());
        return inspections.first()->serviceScore();
    };
    const double score = scoreOfNewest();
    EXPECT_GT(score, 50);

    // Without its stored histories the server has to produce them again, as after a restart, and
    // nine days later. The inspection asked for by its old id must still have the same content.
    server.world().histories.clear();
    clock.advance(std::chrono::days(9));
    EXPECT_EQ(scoreOfNewest(), score);

    std::optional<HttpResponse> signature;
    // The path already has a query, which is why personID is added with an ampersand.
    const QUrl url = urlOf(inspections.first()->verivezevSignaturePath() + "&personID="_L1 + demo::field.personID);
    const HttpCall running = http.get({url}, {&receiver, [&](const HttpResponse& given) { signature = given; }});
    ASSERT_TRUE(waitFor([&] { return signature.has_value(); }));
    EXPECT_FALSE(QImage::fromData(signature->body).isNull());
}

TEST_F(ServerReports, AnUploadedInspectionJoinsThePastOnesAndTheReports)
{
    const QString location = demo::birchStreet.id;
    // The location gets an entry that is empty, so the exact numbers below rest on the one
    // inspection appended next.
    server.world().histories.insert(location, {});
    // The first detail's pictureID of -1 is the key in pictures, and that is how "bytes" becomes
    // its picture. The second detail names no picture.
    server.world().inspections.append({
        .id = "7",
        .serviceLocationID = location,
        .uploadedByID = demo::field.personID,
        .completedDate = clock.now(),
        .details = {{.jobTemplateServiceID = demo::cleanCounter.id, .ratingID = demo::needsWork.id, .pictureID = -1},
                    {.jobTemplateServiceID = demo::emptyBins.id, .ratingID = demo::meetsStandard.id}},
        .answers = {{"5202", "52021,52023"}},
        .fields = {{"CQT", demo::supplies.id}},
        .pictures = {{-1, {"IMG1.jpg", "bytes"}}},
    });

    EXPECT_EQ(pastInspections(location, 50).first()->inspectedBy()->name()->toString(), "Priya Nair");
    const Value content = contentOf(u"7"_s);
    EXPECT_EQ(content[u"details"].to<RefList<PastInspectionDetail>>().first()->picture(), "bytes");
    // The answer is stored as the ids 52021 and 52023 and comes out as their texts, one on each
    // line.
    EXPECT_EQ(content[u"questions"].to<RefList<DynamicInspectionTemplate>>().first()->questions().at(1)->answer(),
              "Liners\nHand soap");

    const QString provider = demo::serviceProviderID;
    const Value averages =
        ask(u"getAverageInspectionReport"_s, {provider, location, {}, {}, {}, {}, false, true, true, true, 1, true});
    EXPECT_NEAR(averages[u"1"].to<Ref<AverageInspectionReport>>()->scores().first()->score(), 73.33, 0.01);
    // The service rated needsWork is counted once; emptyBins, rated meetsStandard, does not
    // appear.
    EXPECT_EQ(ask(u"getTopTenReport"_s, {provider, location, {}, {}, true, true, 1, false}).to<Map<int>>(),
              Map<int>({{demo::cleanCounter.name, 1}}));
}

} // namespace
} // namespace vz::test
