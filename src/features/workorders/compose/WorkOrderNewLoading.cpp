/*
 * Runs the loads that the new work order form depends on and puts their answers into its pickers
 * and lists. start() files a load as pending and sends its request. The answer comes back to
 * finish() or fail(), which take the load out of m_pending, the latter moving it to m_failed.
 * These two sets decide whether questions are missing and what retry() repeats. One busy wait,
 * m_loadWait, serves loads that run at the same time.
 */
#include "features/workorders/compose/WorkOrderNewView.h"
#include "features/workorders/details/MessageFacts.h"
#include "session/AppData.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/kit/pickers/SelectionList.h"
#include "ui/theme/Texts.h"

namespace vz {

void WorkOrderNewView::retry()
{
    // start() erases from m_failed, so the loop runs over the set moved out of it and not over the
    // member itself.
    for (const Load load : std::exchange(m_failed, {}))
        start(load);
}

void WorkOrderNewView::start(Load load)
{
    m_failed.erase(load);
    m_pending.insert(load);
    if (!m_loadWait.isActive())
        m_loadWait = BusyWait(this);
    emit stateChanged();

    const WorkOrderDataManager::Answer answer{{this, [this, load] { finish(load); }},
                                              {this, [this, load] { fail(load); }}};
    switch (load) {
    case Load::Locations:
        return requestLocations(answer);
    case Load::Priorities:
        return m_dataManager.getOrderedPriorities(answer);
    case Load::SizeLimit:
        return m_dataManager.getMaxSingleFileSize(answer);
    case Load::LocationData:
        return m_dataManager.getDataForNewWorkOrder(m_locationID, m_isInternal, answer);
    case Load::WorkOrderQuestions:
        return m_dataManager.getDynamicInspectionsListBySL(m_locationID, m_isInternal, answer);
    case Load::MessageTypeQuestions:
        return m_dataManager.getDynamicInspectionsListByMessageTypes(m_isInternal, answer);
    }
}

void WorkOrderNewView::requestLocations(const WorkOrderDataManager::Answer& answer)
{
    // Fills the list before finish() emits stateChanged, on which offersNoLocation() is read
    // again.
    const auto takeResult = [this, answer](const Value& locations) {
        takeLocations(locations);
        answer.arrived();
    };
    m_downloadRO.call(
        isClient() ? u"getServiceLocationsDropDownByClientDivisionID"_s : u"getDownloadableServiceLocations"_s,
        {signedInUser().divisionIDCSV()}, {this, takeResult}, {this, [answer](const Fault&) { answer.failed(); }});
}

void WorkOrderNewView::finish(Load load)
{
    // Must come before the switch, because takeQuestions() does nothing while its own load still
    // counts as pending.
    m_pending.erase(load);
    m_isViewCreated = true;
    switch (load) {
    case Load::Locations:
        break;
    case Load::Priorities:
        takePriorities();
        break;
    case Load::SizeLimit:
        AppData::getInstance().setMaxSingleFileSize(m_dataManager.maxSingleFileSize());
        break;
    case Load::LocationData:
        takeLocationData();
        break;
    case Load::WorkOrderQuestions:
    case Load::MessageTypeQuestions:
        takeQuestions();
        break;
    }
    // Asked after the switch, since taking an answer can start another load. If LocationData was
    // the last one pending and brought message types, m_pending now holds MessageTypeQuestions,
    // and the wait stays open for it.
    if (m_pending.empty())
        m_loadWait.end();
    emit stateChanged();
}

void WorkOrderNewView::fail(Load load)
{
    // Read before the insert below. When several loads fail together, just the first shows the
    // toast. retry() empties m_failed, so a failure after it is reported again.
    const bool isFirstFailure = m_failed.empty();
    m_pending.erase(load);
    m_failed.insert(load);
    m_isViewCreated = true;
    emit stateChanged();
    if (!isFirstFailure)
        return m_loadWait.end();

    const auto report = [this] {
        showToast(this, Texts::get(u"flex.prompt.CouldntConnectToServerCheckInternetConnection"_s));
        if (!m_isInUse && signedInUser().isWorkOrderUser())
            pop();
    };
    m_loadWait.end({this, report});
}

bool WorkOrderNewView::areQuestionsMissing() const
{
    // A failed load counts as missing too, so sending stays blocked until a retry succeeds or
    // another location is chosen.
    return isMissing(Load::LocationData) || isMissing(Load::WorkOrderQuestions)
           || isMissing(Load::MessageTypeQuestions);
}

void WorkOrderNewView::dropLocationLoads()
{
    m_dataManager.forgetLocation();
    for (const Load load : {Load::LocationData, Load::WorkOrderQuestions, Load::MessageTypeQuestions}) {
        m_pending.erase(load);
        m_failed.erase(load);
    }
    if (m_pending.empty())
        m_loadWait.end();
}

void WorkOrderNewView::takeLocations(const Value& answer)
{
    m_locations = RefList<ServiceLocationBase>::from(answer.to<RefList<ServiceLocationBase>>());
    if (!m_locations.isEmpty()) {
        // The placeholder takes index 0, which clearForm() selects. An empty answer gets none, so
        // that offersNoLocation() can recognize it.
        m_locations.prepend(make<ServiceLocationBase>());
        m_locations.first()->setName(Texts::get(u"prompt.SelectOne"_s));
    }
    QStringList names;
    for (const auto& location : m_locations)
        names.append(location->name());
    part<SelectionList>("serviceLocations").setDataProvider(names);
}

void WorkOrderNewView::takePriorities()
{
    const auto priorities = m_dataManager.priorities();
    if (!priorities.isEmpty()) {
        // The "None" entry is stored along with the rest, so a later view that finds the
        // priorities in AppData shows them as they are and must not prepend it again.
        priorities.prepend(make<Priority>());
        priorities.first()->setName(Texts::get(u"prompt.None"_s));
    }
    AppData::getInstance().setServiceProviderPriorities(priorities);
    showPriorities();
}

void WorkOrderNewView::takeLocationData()
{
    m_isComposing = true;
    showLocationData();
    // Needs the sublocations that showLocationData() has just given to the place picker.
    applyScannedPlace();
    selectMessageRecipients(true);
    if (!m_dataManager.messageTypes().isEmpty())
        changeMessageTypes();
}

void WorkOrderNewView::takeQuestions()
{
    if (areQuestionsMissing())
        return;
    showQuestions();
    // Reading the flag also resets it, so a later change of the internal flag alone passes false.
    selectMessageRecipients(std::exchange(m_haveMessageTypesChanged, false));
}

} // namespace vz
