/*
 * Takes pictures of the past inspections of one location: the list, the summary, the services, a
 * line's detail and its picture. openList prepares the server's data and downloads the newest
 * inspection, and openInspection builds on it by opening that inspection at a tab.
 */
#include "features/reports/ReportRoutes.h"
#include "screenshots/Scene.h"

namespace vz::test {
namespace {

/// The newest has a picture and a note on its first line.
void openList(RunningApp& running)
{
    // Changed by reference in the server's world before the app signs in, so that the download
    // carries it. The picture is stored under the same ID, -1, that the first line names, so the
    // two must match.
    auto& newest = running.server.world().historyOf(demo::harborPoint.id).inspections.last();
    newest.details[0].notes = u"Coffee stains by the reception desk, reported to the night crew."_s;
    newest.details[0].pictureID = -1;
    newest.pictures.insert(-1, {});

    running.signIn(demo::manager);
    running.startInspection(demo::harborPoint);
    running.open(routes::reports());
    running.ui.tap("makePicturesAvailableOffline");
    running.ui.tap("pastInspectionsButton");
    running.ui.waitFor("inspectionRow");
    // The first tap on a row downloads the inspection, and the glyph shows that it has arrived. A
    // later tap on the same row opens it.
    running.ui.tap("inspectionRow");
    running.ui.waitFor("downloadedGlyph");
}

void openInspection(RunningApp& running, const char* tab)
{
    openList(running);
    running.ui.tap("inspectionRow");
    running.ui.tap(tab);
}

const AppScene list(u"PastInspectionsView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    openList(running);
    // The answer is held so that the second row is still downloading in the picture, next to the
    // first, which is done.
    running.server.arrange(u"getInspectionDetailsAndQuestions"_s, {.kind = dev::Mishap::Hold});
    ui.tap(*ui.findAll("inspectionRow").at(1));
    studio.shoot(ui);
    // The list's own method is called by name, and the view has to settle before the next picture.
    QMetaObject::invokeMethod(ui.find("inspectionList").property("list").value<QObject*>(), "positionViewAtEnd");
    ui.settle();
    studio.shoot(ui, u"end"_s);

    ui.back();
    // Emptied after leaving the list, so that opening it again fetches a history without
    // inspections.
    running.server.world().historyOf(demo::harborPoint.id).inspections.clear();
    ui.tap("pastInspectionsButton");
    ui.waitFor("errorText");
    studio.shoot(ui, u"empty"_s);
});

const AppScene summary(u"ViewOnlySummaryView"_s, [](RunningApp& running, Studio& studio) {
    openInspection(running, "summaryTab");
    studio.shoot(running.ui);
    running.ui.tap(*running.ui.findAll("noteCard").at(1));
    studio.shoot(running.ui, u"notes"_s);
});

const AppScene services(u"ViewOnlyServicesView"_s, [](RunningApp& running, Studio& studio) {
    openInspection(running, "servicesTab");
    studio.shoot(running.ui);
    running.ui.tap("filterButton");
    studio.shoot(running.ui, u"filter"_s);
});

const AppScene detail(u"PastInspectionDetailView"_s, [](RunningApp& running, Studio& studio) {
    openInspection(running, "servicesTab");
    running.ui.tap("lineRow");
    studio.shoot(running.ui);
});

const AppScene picture(u"ViewOnlyImageView"_s, [](RunningApp& running, Studio& studio) {
    openInspection(running, "servicesTab");
    running.ui.tap("lineRow");
    running.ui.tap("thumbnail");
    studio.shoot(running.ui);
});

} // namespace
} // namespace vz::test
