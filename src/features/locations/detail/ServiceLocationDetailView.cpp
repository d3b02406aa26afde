/*
 * Shows one location and starts inspections of it. viewDataChanged() takes the location from the
 * view data, makes it current in AppData and loads its contacts and templates; activate() makes it
 * current again and ticks all templates anew. Both ways of starting hand start() a function that
 * creates the inspection, which runs behind a busy indicator once the checks pass. m_canStart is
 * the lock that starting and opening the reports share, and activate() releases it.
 */
#include "features/locations/detail/ServiceLocationDetailView.h"

#include "features/locations/Panes.h"
#include "features/locations/detail/InfoRows.h"
#include "model/inspection/Inspection.h"
#include "model/people/CurrentUser.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "model/templates/InspectionTemplateType.h"
#include "model/templates/JobTemplate.h"
#include "platform/Literals.h"
#include "platform/device/Device.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "shell/Routes.h"
#include "store/InspectionDAO.h"
#include "store/ServiceLocationDAO.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/kit/panels/SidePanel.h"
#include "ui/navigation/SplitViewNavigator.h"
#include "ui/navigation/Stage.h"
#include "ui/theme/Texts.h"

namespace vz {

namespace {

QString nameOf(const Ref<PersonBase>& person)
{
    // A person may lack a name; the contact then gets an empty title.
    return person->name() ? person->name()->toString() : QString();
}

Destination firstScreenOf(const Inspection& inspection)
{
    return inspection.serviceList().isEmpty() ? routes::inspection() : routes::startInspectionFilter();
}

} // namespace

ServiceLocationDetailView::ServiceLocationDetailView(QQuickItem* parent)
    : View(parent), m_contacts{{"title", nameOf},
                               {"rows", [](const Ref<PersonBase>& person) { return infoRowsOf(*person); }}}
{}

QVariantList ServiceLocationDetailView::slContactInfo() const
{
    return m_location ? infoRowsOf(*m_location) : QVariantList();
}

QStringList ServiceLocationDetailView::inspectionTemplateTypes() const
{
    // The prompt takes row 0, so the type at index n is shown in row n + 1.
    QStringList names{Texts::get(u"air.prompt.SelectInspectionTemplate"_s)};
    for (const auto& type : m_templateTypes)
        names.append(type->inspectionTemplateTypeName());
    return names;
}

// The server refuses such an inspection from anybody else.
bool ServiceLocationDetailView::mayChooseTemplates()
{
    const auto user = AppData::getInstance().currentUser();
    return user && user->hasAdvancedInspectionsRole();
}

bool ServiceLocationDetailView::isAboveDashboard()
{
    return liesAboveDashboard();
}

bool ServiceLocationDetailView::showsBackButton() const
{
    const ScreenFacts& screen = stage().screenFacts();
    // A device that is no tablet always shows the button. A tablet in landscape does not, even
    // above a dashboard.
    return !screen.isTablet() || (screen.isPortrait() && isAboveDashboard());
}

void ServiceLocationDetailView::startInspection()
{
    start([this](AppData& appData) {
        appData.createNewInspection(m_jobTemplates.selectedIDs(), m_customQuestionTemplates.selectedIDs());
        // Leaving out even one template makes the inspection an advanced one: with two of three
        // ticked, 2 does not equal 3.
        if (!m_jobTemplates.isAllSelected() || !m_customQuestionTemplates.isAllSelected())
            appData.currentInspection()->setAdvancedInspection(true);
    });
}

void ServiceLocationDetailView::startInspectionOfType(int row)
{
    // Row 0 is the prompt and starts nothing. With three types, rows 1 to 3 are taken and row 4 is
    // refused.
    if (row < 1 || row > m_templateTypes.size())
        return;
    // The ID is copied now, because loadTemplates() may replace m_templateTypes before the
    // function runs.
    start([typeID = m_templateTypes.at(row - 1)->inspectionTemplateTypeID()](AppData& appData) {
        appData.createNewInspectionWithInspectionTemplateType(typeID);
        appData.currentInspection()->setInspectionTemplateTypeID(typeID);
    });
}

void ServiceLocationDetailView::toggleFavorite()
{
    // The flag flips in memory and is announced at once. The list is told to reload only from the
    // callback of the save, since it is the stored favourite that ReloadLocations reports.
    m_location->setFavorite(!m_location->favorite());
    emit favoriteChanged();
    ServiceLocationDAO().saveSLFavorited(AppData::getInstance().currentUser()->personID(), m_location->id(),
                                         m_location->favorite(), {this, [this] { dispatch(ReloadLocations{}); }});
}

void ServiceLocationDetailView::openReports()
{
    // Blocks a start while the reports are opening; activate() allows it again on return.
    setCanStart(false);
    pushFromPane(*this, routes::reports());
}

void ServiceLocationDetailView::openLink(const QUrl& url)
{
    Device::current().openUrl(url);
}

void ServiceLocationDetailView::showLocations()
{
    // Outside a split view there is no list pane to bring in, and nothing happens.
    if (auto* split = SplitViewNavigator::of(this))
        split->showFirstViewNavigatorInPopUp(&part<QQuickItem>("locations"));
}

void ServiceLocationDetailView::goBack()
{
    AppData::getInstance().setCurrentServiceLocation(nullptr);
    View::goBack();
}

void ServiceLocationDetailView::initialize()
{
    connect(&stage().screenFacts(), &ScreenFacts::resized, this, &ServiceLocationDetailView::showsBackButtonChanged);
    // Called directly so that m_location is set before the test below.
    viewDataChanged();
    if (!m_location)
        callLater({this, &ServiceLocationDetailView::showLocations});
}

void ServiceLocationDetailView::activate()
{
    // Another screen may have changed the current location in the meantime, and start() creates
    // nothing unless it equals m_location.
    AppData::getInstance().setCurrentServiceLocation(m_location);
    m_jobTemplates.selectAll();
    m_customQuestionTemplates.selectAll();
    setCanStart(true);
}

void ServiceLocationDetailView::deactivate()
{
    part<SidePanel>("templatePanel").close();
}

void ServiceLocationDetailView::viewDataChanged()
{
    m_location = viewData(routes::serviceLocationDetail);
    AppData::getInstance().setCurrentServiceLocation(m_location);
    if (m_location) {
        m_contacts.follow(m_location->contacts());
        loadTemplates();
    } else {
        // Nothing can be started without a location, so the panel is not left open.
        part<SidePanel>("templatePanel").close();
    }
    emit locationChanged();
    emit favoriteChanged();
}

void ServiceLocationDetailView::loadTemplates()
{
    const InspectionDAO dao;
    m_jobTemplates.setTemplates(dao.getJobTemplatesByServiceLocationID(m_location->id()));
    m_customQuestionTemplates.setTemplates(dao.getDynamicInspectionTemplatesByServiceLocationID(m_location->id()));
    // The types have to be loaded into AppData before they are read from it.
    AppData::getInstance().loadInspectionTemplateTypes();
    m_templateTypes = AppData::getInstance().currentInspectionTemplateTypes();
}

void ServiceLocationDetailView::start(std::function<void(AppData&)> createInspection)
{
    // A second tap while the first is still being handled ends here.
    if (!m_canStart)
        return;
    setCanStart(false);
    const BusyWait wait(this);
    // The function keeps its own copy of the location, as m_location may have changed by the time
    // it runs.
    const auto create = [this, wait, location = m_location, createInspection = std::move(createInspection)] {
        AppData& appData = AppData::getInstance();
        // Until now the user could leave or pick another location, and a download could withdraw this one.
        if (isActive() && app().saveBeforeLeaving() && location && location == appData.currentServiceLocation()) {
            createInspection(appData);
            // The lock stays on after a successful start, until activate() runs on return.
            pushFromPane(*this, firstScreenOf(*appData.currentInspection()));
        } else {
            // No screen was pushed, so the lock is released here and not left to activate().
            setCanStart(true);
        }
        // Reached on both paths, or else the busy indicator would stay up after a refusal.
        wait.end();
    };
    wait.onceOpen({this, create});
}

void ServiceLocationDetailView::setCanStart(bool canStart)
{
    m_canStart = canStart;
    emit canStartChanged();
}

} // namespace vz
