/*
 * Runs the report menu: it opens the past inspections, fetches the other reports and turns a
 * scanned barcode into a choice of place. initialize() has to set the location and load the
 * settings first, since the requests are built from them. One BusyWait guards both ways of opening
 * a screen, so a second tap does nothing while the first is pending.
 */
#include "features/reports/menu/ReportView.h"

#include "features/reports/ReportRoutes.h"
#include "model/locations/ServiceLocation.h"
#include "model/people/CurrentUser.h"
#include "session/AppData.h"
#include "shell/scanning/BarcodeScannerUtil.h"
#include "store/sql/Database.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/navigation/Stage.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {

namespace {

const CurrentUser& user()
{
    return *AppData::getInstance().currentUser();
}

} // namespace

void ReportView::openPastInspections()
{
    if (m_wait.isActive())
        return;
    m_wait = BusyWait(this);
    // Saving also updates the change flag, which the callback below takes and hands to the list,
    // so it has to happen first.
    m_settings.saveSettings();
    // The list reads the settings from the store.
    Database::current().sqlRunner().whenIdle(m_settingsSave.bind([this] {
        m_wait.end();
        push(routes::pastInspections(m_settings.takePastInspectionSettingsChanged()));
    }));
}

void ReportView::scanPlace()
{
    BarcodeScannerUtil::scanBarcode(this, {this, &ReportView::fillPlace});
}

QString ReportView::locationName() const
{
    const auto location = AppData::getInstance().currentServiceLocation();
    return location ? location->name() : QString();
}

bool ReportView::offersAverageScores() const
{
    return user().hasAverageInspectionScoresRole();
}

bool ReportView::offersTimeTracking() const
{
    return user().hasTimeTrackingRole();
}

int ReportView::tileColumns() const
{
    // On a tablet each role held adds a column, as a bool counts as 0 or 1: one of the two roles
    // gives 2 + 1 + 0 = 3.
    return stage().isTablet() ? 2 + offersAverageScores() + offersTimeTracking() : 2;
}

QSizeF ReportView::tileSize() const
{
    constexpr int widestMenu = 650;
    constexpr int margins = 22;
    // On a tablet stage of 800 by 1200 the cap of 650 wins, so side is 628. With three columns a
    // tile is then about 209 wide and 157 high.
    const double side = std::min({stage().width(), stage().height(), widestMenu}) - margins;
    return {side / tileColumns(), side / (stage().isTablet() ? 4 : 2)};
}

void ReportView::initialize()
{
    if (const auto location = AppData::getInstance().currentServiceLocation())
        m_locationID = location->id();
    m_places.load(m_locationID);
    m_settings.loadSettings(user().personID());
}

void ReportView::deactivate()
{
    // Cancelling comes first, so that neither a late answer nor a finished save pushes a screen
    // from a menu that is no longer active.
    m_downloadRO.cancelAll();
    m_settingsSave.cancel();
    m_wait.end();
    m_settings.saveSettings();
}

void ReportView::fetch(ReportRequest (*requestFor)(const ReportQuery&))
{
    if (m_wait.isActive() || !isActive())
        return;
    m_wait = BusyWait(this);
    const ReportRequest request = requestFor({user(), m_locationID, m_places.place(), m_settings});
    // The lambdas copy the request's functions, because the request is local and an answer can
    // arrive after this method has returned.
    const auto showAnswer = [this, accept = request.accept](const Value& answer) {
        show(accept(answer), u"air.error.NoDataFoundForDateRange"_s);
    };
    const auto showStoredCopy = [this, storedCopy = request.storedCopy](const Fault&) {
        show(storedCopy(), u"air.error.ProblemLoadingReport"_s);
    };
    m_downloadRO.call(request.operation, request.arguments, {this, showAnswer}, {this, showStoredCopy});
}

void ReportView::show(const ReportRequest::Outcome& outcome, const QString& otherwiseKey)
{
    m_wait.end();
    if (outcome)
        push(*outcome);
    else
        showMessage(this, {.icon = IconText::information, .message = Texts::get(otherwiseKey)});
}

void ReportView::fillPlace(const BarcodeScannedEvent& scan)
{
    if (!scan.result)
        return;
    const auto& hash = scan.result->hash;
    // The location is compared before anything is selected, so a barcode of another location
    // leaves the chosen place alone. One of this location that is neither a sublocation nor a
    // section changes nothing and shows no message.
    if (!hash)
        showError(this, Texts::get(u"air.error.NoSLInfoInBarcode"_s));
    else if (hash->serviceLocationID() != m_locationID)
        showError(this, Texts::get(u"air.prompt.InvalidBarcodeErrorMessage"_s));
    else if (BarcodeScannerUtil::isSublocation(scan.result->type))
        m_places.selectSublocation(hash->sublocationID());
    else if (BarcodeScannerUtil::isSection(scan.result->type))
        m_places.selectSection(hash->sublocationID(), hash->sectionID());
}

} // namespace vz
