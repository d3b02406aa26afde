#include "bench/Figure.h"
#include "bench/ScriptGarbage.h"
#include "devserver/data/DataSets.h"
#include "store/ServiceLocationDAO.h"
#include "support/app/AppFixture.h"

#include <QTest>

#include <algorithm>

namespace vz::bench {
namespace {

/// Types a word and takes it back, so that the list narrows and widens again.
const std::vector keystrokes{Qt::Key_E, Qt::Key_R, Qt::Key_A, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};

/// The sites that come first by name are in every size, so that the rows on screen, whose drawing is most of a
/// keystroke, stay the same; the others are spread evenly over the rest, so that every size holds the same mix.
void downloadLocations(test::RunningApp& running, const Map<dev::Site>& sites, int count)
{
    constexpr qsizetype firstByName = 100;
    QList<QString> ids = sites.keys();
    std::ranges::sort(ids, [&sites](const QString& one, const QString& other) {
        return sites[one].location->name().compare(sites[other].location->name(), Qt::CaseInsensitive) < 0;
    });
    Map<dev::Site>& served = running.server.world().sites;
    served.clear();
    const qsizetype others = ids.size() - firstByName;
    const qsizetype share = count - firstByName;
    for (qsizetype index = 0; index < ids.size(); ++index) {
        const qsizetype other = index - firstByName;
        if (other < 0 || (other + 1) * share / others > other * share / others)
            served.insert(ids[index], sites[ids[index]]);
    }
    running.ui.drag("locationList", {0, 220});
    running.waitForDownload();
    if (ServiceLocationDAO().loadServiceLocationList(dev::demo::field.personID).size() != count)
        qFatal("The locations were not downloaded.");
}

/// What one keystroke of the search costs, up to its frame.
double keystrokeCost(test::UiDriver& ui)
{
    ui.tap("searchButton");
    collectScriptGarbage();
    const double total = costOf([&] {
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
            return keystrokeCost(running.ui);
        };
    };
    return growth(searching, 200, 5);
});

} // namespace
} // namespace vz::bench
