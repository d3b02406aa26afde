#include "bench/Figure.h"
#include "devserver/data/DataSets.h"
#include "store/ServiceLocationDAO.h"
#include "support/app/AppFixture.h"

#include <QTest>

namespace vz::bench {
namespace {

/// Types a word and takes it back, so that the list narrows and widens again.
const std::vector keystrokes{Qt::Key_E, Qt::Key_R, Qt::Key_A, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};

void downloadLocations(test::RunningApp& running, const Map<dev::Site>& sites, int count)
{
    Map<dev::Site>& served = running.server.world().sites = sites;
    while (served.size() > count)
        served.remove(served.lastKey());
    running.ui.drag("locationList", {0, 220});
    running.waitForDownload();
    if (ServiceLocationDAO().loadServiceLocationList(dev::demo::field.personID).size() != count)
        qFatal("The locations were not downloaded.");
}

double keystrokeTime(test::UiDriver& ui)
{
    ui.tap("searchButton");
    const double total = millisecondsOf([&] {
        for (const Qt::Key key : keystrokes) {
            QTest::keyClick(&ui.stage(), key);
            ui.grab();
        }
    });
    ui.tap("cancelSearchButton");
    return total / double(keystrokes.size());
}

const Figure searchGrowth("location-search-growth", 12, [] {
    test::AppSurroundings surroundings;
    test::RunningApp running(surroundings.device, surroundings.clock, test::FormFactor::Phone, dev::largeWorld);
    running.signInWithLocations();
    const Map<dev::Site> sites = running.server.world().sites;
    const auto searching = [&](int locationCount) {
        return [&, locationCount] {
            downloadLocations(running, sites, locationCount);
            return keystrokeTime(running.ui);
        };
    };
    return ratio(searching(2'000), searching(200), 5);
});

} // namespace
} // namespace vz::bench
