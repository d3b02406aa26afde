/*
 * Follows the session state through a new inspection, the check for required answers and a logout.
 * Before each test the fixture stores a download and sets a user and a service location. The tests
 * then change the state through AppData and look at the objects it hands out, including one it has
 * already replaced.
 */
#include "session/AppData.h"

#include "model/Constants.h"
#include "store/ServiceLocationDAO.h"
#include "support/store/SampleLocations.h"
#include "support/store/StoreFixture.h"

namespace vz::test {
namespace {

class AppDataTest : public StoreFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test meets an empty
        // store.
        ASSERT_TRUE(storeDownload());
        appData.setCurrentUser(sampleUser());
        appData.setCurrentServiceLocation(ServiceLocationDAO().loadServiceLocation(harborTower, ann));
    }

    AppData appData;
};

TEST_F(AppDataTest, ANewInspectionEmptiesThePreviousOneAndReadsTheRatingRuleAgain)
{
    appData.setDisconnectServiceAndTrackingItemRatings(true);
    appData.createNewInspection({u"11"_s});
    const auto previous = appData.currentInspection();
    EXPECT_EQ(joined(previous->serviceList()), "Windows");
    // The true set by hand above is gone, because creating an inspection reads the rule from the
    // store, where it is not yet saved as true.
    EXPECT_FALSE(appData.disconnectServiceAndTrackingItemRatings());

    BaseDAO().savePersistentData(Constants::DISCONNECT_SERVICE_TIS, u"true"_s);
    // The write has to land before the next inspection is created, or the old rule could be read.
    waitForWrites();
    appData.loadInspectionTemplateTypes();
    appData.createNewInspectionWithInspectionTemplateType(
        appData.currentInspectionTemplateTypes().first()->inspectionTemplateTypeID());
    EXPECT_EQ(joined(appData.currentInspection()->serviceList()), "Lock up");
    EXPECT_TRUE(appData.disconnectServiceAndTrackingItemRatings());
    // The reference held here keeps the previous inspection alive, yet its list is null. Replacing
    // an inspection empties it for everyone who still holds it, rather than just letting go of it.
    EXPECT_TRUE(previous->serviceList().isNull());
}

TEST_F(AppDataTest, OnlyRequiredQuestionsNeedAnAnswer)
{
    appData.createNewInspection();
    const auto required = appData.currentInspection()->customQuestionTemplates().last()->questions().last();
    EXPECT_FALSE(appData.hasAllRequiredCustomQuestions());
    required->setAnswer(u""_s);
    EXPECT_FALSE(appData.hasAllRequiredCustomQuestions());
    required->setAnswer(u"None"_s);
    EXPECT_TRUE(appData.hasAllRequiredCustomQuestions());
}

TEST_F(AppDataTest, ALogoutForgetsEverythingAndTellsTheObservers)
{
    appData.createNewInspection();
    appData.loadInspectionTemplateTypes();
    appData.setMaxSingleFileSize(1000);
    int changes = 0;
    QObject::connect(&appData, &AppData::currentUserChanged, &receiver, [&] { ++changes; });

    appData.clearAllData();
    // The second call finds no user left to clear, so it must not emit the signal again; the count
    // below stays at 1.
    appData.clearAllData();
    const AppData& fresh = AppData::getInstance();
    EXPECT_FALSE(fresh.currentUser() || fresh.currentServiceLocation() || fresh.currentInspection());
    EXPECT_TRUE(fresh.currentInspectionTemplateTypes().isNull());
    // The 1000 set above has to give way to -1, the value while no size is set.
    EXPECT_EQ(fresh.maxSingleFileSize(), -1);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace vz::test
