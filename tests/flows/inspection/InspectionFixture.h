#pragma once

#include "model/inspection/Inspection.h"
#include "store/InspectionDAO.h"
#include "support/app/AppFixture.h"

namespace vz::test {

/// Makes a choice in the start filter.
inline void pick(UiDriver& ui, const Target& filter, const QString& choice)
{
    ui.tap(filter);
    ui.tap(ui.find(choice, &ui.find("filterList")));
}

/// One stroke through these points of the open signature pad.
inline void draw(UiDriver& ui, const QList<QPointF>& points)
{
    const QQuickItem& pad = ui.find("signaturePad");
    ui.press(pad.mapToScene(points.first()));
    for (const QPointF& point : points.sliced(1))
        ui.moveTo(pad.mapToScene(point));
    ui.release();
}

/// A member of staff, signed in and then without a connection.
class InspectionFixture : public AppFixture {
protected:
    InspectionFixture()
    {
        signIn(demo::field);
        goOffline();
    }

    void begin(const demo::Named& location, Destination screen = routes::inspection())
    {
        inspection = startInspection(location);
        open(std::move(screen));
    }

    static RefList<Inspection> savedList()
    {
        return InspectionDAO().loadUnfinishedInspectionList(demo::field.personID);
    }

    /// The one saved inspection, as the store has it.
    static Ref<Inspection> stored()
    {
        const auto list = savedList();
        if (list.size() != 1)
            throw DriverError(u"%1 inspections are saved"_s.arg(list.size()));
        return InspectionDAO().loadInspection(list.first()->id());
    }

    void reopen()
    {
        inspection = stored();
        appData().setCurrentServiceLocation(inspection->serviceLocation());
        appData().setCurrentInspection(inspection);
        open(routes::inspection());
    }

    bool isChecked(const Target& box) { return ui.find(box).property("checked").toBool(); }

    Ref<Inspection> inspection;
};

} // namespace vz::test
