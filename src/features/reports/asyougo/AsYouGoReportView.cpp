/*
 * Loads average scores and recent details for the current service or tracking item with two server
 * calls at once, and shows each answer as it arrives. initialize() reads the person's settings
 * before the first load, and closing the settings drawer loads again if they have changed. The
 * answers may come in either order, so each notes its arrival and the later one ends the busy
 * wait. A failure ends the wait at once and leaves an error dialog open.
 */
#include "features/reports/asyougo/AsYouGoReportView.h"

#include "features/ratings/InspectionDetailNotesView.h"
#include "features/reports/scores/ScoreAnswer.h"
#include "model/inspection/Inspection.h"
#include "model/people/CurrentUser.h"
#include "session/AppData.h"
#include "shell/Routes.h"
#include "ui/kit/dialogs/Dialog.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {

namespace {

AppData& appData()
{
    return AppData::getInstance();
}

} // namespace

void AsYouGoReportView::drawerClosedHandler()
{
    // An inactive view leaves the changed mark set, so that remove() can still save.
    if (!isActive())
        return;
    m_settings.saveAsYouGoSettings();
    // Taking the mark also clears it, so closing the drawer again without a change loads nothing.
    if (m_settings.takeSettingsChanged())
        getReportData();
}

void AsYouGoReportView::notesButtonClicked(int index)
{
    // getReportData() empties the rows, so an index from the page may no longer have one.
    if (!m_details.holds(index))
        return;
    push(routes::inspectionDetailNotes({.notes = m_details.at(index)->notes(), .title = serviceName()}));
}

void AsYouGoReportView::cameraButtonClicked(int index)
{
    if (!m_details.holds(index))
        return;
    if (const QByteArray picture = m_details.at(index)->picture(); !picture.isEmpty())
        push(routes::viewOnlyImage({.bytes = picture}));
}

QString AsYouGoReportView::serviceName() const
{
    const auto inspection = appData().currentInspection();
    if (!inspection)
        return {};
    // Any subject but Service goes by the tracking item, and without one the name is empty.
    const bool isService = viewData(routes::asYouGoReport) == routes::AsYouGoSubject::Service;
    const Ref<ServiceBase> subject = isService ? inspection->currentService() : inspection->currentTrackingItem();
    return subject ? subject->name() : QString();
}

void AsYouGoReportView::initialize()
{
    m_settings.loadAsYouGoSettings(appData().currentUser()->personID());
    getReportData();
}

void AsYouGoReportView::remove()
{
    m_downloadRO.cancelAll();
    m_wait.end();
    // Saves only what the drawer has not saved yet, since drawerClosedHandler() clears the mark
    // when it saves.
    if (m_settings.takeSettingsChanged())
        m_settings.saveAsYouGoSettings();
}

QString AsYouGoReportView::ownPageTitle() const
{
    return Texts::get(u"air.prompt.RecentDetails"_s);
}

void AsYouGoReportView::getReportData()
{
    // Drops the calls still under way, so that answers to the old settings do not fill the flags
    // and rows of the new load.
    m_downloadRO.cancelAll();
    m_receivedAvgReport = m_receivedRecentDetails = false;
    m_details.setRows({});
    showPages({});

    const auto inspection = appData().currentInspection();
    // The code below uses the service and the location without checking them again, so a load
    // without either must stop here.
    m_awaitsDetails = inspection && inspection->currentService() && appData().currentServiceLocation();
    emit detailsChanged();
    if (!m_awaitsDetails)
        return showFault();

    m_wait = BusyWait(this);
    // Clears the item in the shared inspection, not just for this report, which makes itemID below
    // an empty string.
    if (viewData(routes::asYouGoReport) == routes::AsYouGoSubject::Service)
        inspection->setCurrentTrackingItem(nullptr);
    const ReportPlace place{inspection->currentSublocation(), inspection->currentSection()};
    const QString serviceID = inspection->currentService()->jobTemplateServiceID();
    const QString itemID = inspection->currentTrackingItem() ? inspection->currentTrackingItem()->id() : QString();

    // The place is captured by value, so the averages are handled for the place that was asked
    // for, even if the inspection has moved on when the answer comes.
    m_downloadRO.call(u"getAverageInspectionReportForService"_s,
                      argumentsFor({place.sublocationID(), place.sectionID(), serviceID, itemID}, true),
                      {this, [this, place](const Value& answer) { showAverages(answer, place); }},
                      {this, &AsYouGoReportView::showFault});
    m_downloadRO.call(
        u"getInspectionDetailsForService"_s,
        argumentsFor({serviceID, itemID, place.sublocationID(), place.sectionID()}, m_settings.downloadPictures()),
        {this, &AsYouGoReportView::showDetails}, {this, &AsYouGoReportView::showDetailsFault});
}

/// Both operations take the same arguments, but for the order of the four ids and the meaning of the last.
std::vector<Value> AsYouGoReportView::argumentsFor(const std::array<QString, 4>& subject, bool lastFlag) const
{
    // Gives 13 arguments by position: two ids, the four of the subject, six settings and the flag.
    // The flag is true for the averages and the choice of pictures for the details.
    std::vector<Value> arguments{appData().currentUser()->serviceProviderID(),
                                 appData().currentServiceLocation()->id()};
    arguments.insert(arguments.end(), subject.begin(), subject.end());
    arguments.insert(arguments.end(),
                     {m_settings.unratedAsDefault(), m_settings.unratedAsNA(), m_settings.onlyRated(),
                      m_settings.kinds().internal, m_settings.kinds().external, m_settings.months(), lastFlag});
    return arguments;
}

void AsYouGoReportView::showAverages(const Value& answer, const ReportPlace& place)
{
    m_receivedAvgReport = true;
    const auto reports = usableScoreReports(answer, place);
    showPages(reports);
    // A null answer is a problem in any case. One without a usable report is a problem only if no
    // details have come; if they came first, the wait just ends and they stay in view.
    if (answer.isNull() || (!m_receivedRecentDetails && !reports.percent && !reports.numeric))
        showProblem(u"air.error.NoDataFoundForDateRange"_s);
    else if (m_receivedRecentDetails)
        m_wait.end();
}

void AsYouGoReportView::showDetails(const Value& answer)
{
    m_details.follow(answer.to<RefList<PastInspectionDetail>>());
    m_receivedRecentDetails = true;
    m_awaitsDetails = false;
    emit detailsChanged();
    if (m_receivedAvgReport)
        m_wait.end();
}

// Leaves m_receivedRecentDetails false, so the page can tell a failure from an answer without
// rows.
void AsYouGoReportView::showDetailsFault(const Fault&)
{
    m_awaitsDetails = false;
    emit detailsChanged();
    showFault();
}

void AsYouGoReportView::showFault(const Fault&)
{
    // When both calls fail, the second failure finds the dialog open and does not replace its
    // message.
    if (part<Dialog>("errorDialog").isOpen())
        m_wait.end();
    else
        showProblem(u"air.error.ProblemLoadingReport"_s);
}

void AsYouGoReportView::showProblem(const QString& key)
{
    m_wait.end();
    auto& errorDialog = part<Dialog>("errorDialog");
    errorDialog.setText({.icon = IconText::information, .message = Texts::get(key)});
    errorDialog.open();
}

} // namespace vz
