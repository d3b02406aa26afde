/*
 * Gives the flow tests on service locations a shared base: reading and pulling the list, counting
 * stored locations and leaving a saved inspection behind. The helpers drive the screen through
 * `ui` and read the store through the DAOs.
 */
#pragma once

#include "model/inspection/Inspection.h"
#include "model/locations/ServiceLocation.h"
#include "store/InspectionDAO.h"
#include "store/ServiceLocationDAO.h"
#include "support/app/AppFixture.h"

namespace vz::test {

inline const QString listCall = u"getDownloadableServiceLocations"_s;
inline const QString downloadCall = u"getAllServiceLocationInfo"_s;

class LocationsFixture : public AppFixture {
protected:
    using AppFixture::AppFixture;

    QStringList firstRows(int count) { return ui.texts(&ui.find("pullToRefreshList")).mid(0, count); }

    void pullToRefresh() { ui.drag("pullToRefreshList", {0, 220}); }

    static int storedCount(const demo::User& user = demo::field)
    {
        return ServiceLocationDAO().loadServiceLocationList(user.personID).size();
    }

    /// Leaves an inspection in the store, and none in progress. Returns its id.
    QString storeInspection(const demo::Named& location, bool finished = false)
    {
        const auto inspection = startInspection(location);
        inspection->setCompletedDate(clock.now());
        EXPECT_TRUE(InspectionDAO().saveInspection(inspection, finished));
        const QString id = inspection->id();
        // The id is read before this, and both the inspection and its location are reset so that a
        // test starts from neither.
        appData().clearInspection();
        appData().setCurrentServiceLocation(nullptr);
        // A second passes, which keeps inspections stored one after another apart in time.
        ui.advance(std::chrono::seconds(1));
        return id;
    }
};

} // namespace vz::test
