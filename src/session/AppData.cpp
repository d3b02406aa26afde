/*
 * Holds the current state of the application and announces its changes. The setters hand their
 * value to one template, which stores it and emits the member's signal only if it differs from the
 * old one. Starting an inspection clears the previous one, loads the ratings setting and then
 * makes the new inspection current, for which a location and a user must be set.
 */
#include "session/AppData.h"

#include "model/Constants.h"
#include "model/inspection/Inspection.h"
#include "model/people/CurrentUser.h"
#include "platform/records/Conversions.h"
#include "store/InspectionDAO.h"

namespace vz {
namespace {

// Empties the object in place, so whoever still holds the inspection afterwards finds it without
// its lists, selection and marks.
void dropContent(Inspection& inspection)
{
    inspection.setServiceList(nullptr);
    inspection.setCustomQuestionTemplates(nullptr);
    inspection.setCustomRatingTemplates(nullptr);
    inspection.setSsaTemplates(nullptr);
    inspection.setCustomRatingTemplateMap({});
    inspection.setCurrentService(nullptr);
    inspection.setCurrentTrackingItem(nullptr);
    inspection.setCurrentSublocation(nullptr);
    inspection.setCurrentSection(nullptr);
    inspection.setMarkAllIndicies({});
    inspection.setMarkUnselectedIndicies({});
    inspection.setMarkUnratedIndicies({});
}

} // namespace

// `changed` points to the signal that belongs to `member`. The member already has its new value
// when the signal goes out, so observers can read it back; setting an equal value again emits
// nothing.
template <typename T>
void AppData::assign(T& member, T value, void (AppData::*changed)())
{
    if (member == value)
        return;
    std::swap(member, value); // The old value outlives the signal, for observers that have yet to let go of it.
    emit(this->*changed)();
}

// The defaults come from a fresh State, so they are not repeated here. The user goes last, so
// observers of the earlier signals still find the one who was set. Unlike clearInspection(), this
// leaves the content of the inspection as it is.
void AppData::clearAllData()
{
    const State initial;
    setCurrentInspection(initial.inspection);
    setCurrentMessage(initial.message);
    assign(m_state.templateTypes, initial.templateTypes, &AppData::currentInspectionTemplateTypesChanged);
    setCurrentServiceLocation(initial.location);
    setDisconnectServiceAndTrackingItemRatings(initial.disconnectsRatings);
    setMaxSingleFileSize(initial.maxSingleFileSize);
    setServiceProviderPriorities(initial.priorities);
    setInboxSettings(initial.inboxSettings);
    setCurrentUser(initial.user);
}

void AppData::createNewInspection(const List<QString>& jobTemplateIDs, const List<QString>& customQuestionTemplateIDs,
                                  const QString& ittID)
{
    Q_ASSERT(m_state.location && m_state.user);
    clearInspection();
    const InspectionDAO dao;
    // The setting is stored as text, and whatever differs from the text for true counts as false.
    // It is set before the inspection, so that observers of the new inspection already find it.
    setDisconnectServiceAndTrackingItemRatings(dao.loadPersistentData(Constants::DISCONNECT_SERVICE_TIS)
                                               == flagText(true));
    setCurrentInspection(
        dao.createNewInspection(m_state.location, *m_state.user, jobTemplateIDs, customQuestionTemplateIDs, ittID));
}

void AppData::createNewInspectionWithInspectionTemplateType(const QString& ittID)
{
    createNewInspection(nullptr, nullptr, ittID);
}

// The content goes before the reference, so observers that react to the signal and still hold the
// old inspection see it emptied. Without a current inspection nothing happens.
void AppData::clearInspection()
{
    if (const auto inspection = currentInspection())
        dropContent(*inspection);
    setCurrentInspection(nullptr);
}

// Stops at the first required question with an empty answer. Without any required question the
// result is true.
bool AppData::hasAllRequiredCustomQuestions() const
{
    Q_ASSERT(m_state.inspection);
    for (const auto& questionTemplate : m_state.inspection->customQuestionTemplates().all()) {
        for (const auto& question : questionTemplate->questions().all()) {
            if (question->required() && question->answer().isEmpty())
                return false;
        }
    }
    return true;
}

// Needs a current location. Setting another one only assigns it, so the types have to be loaded
// again after that.
void AppData::loadInspectionTemplateTypes()
{
    Q_ASSERT(m_state.location);
    assign(m_state.templateTypes, InspectionDAO().getInspectionTemplateTypesByServiceLocation(m_state.location->id()),
           &AppData::currentInspectionTemplateTypesChanged);
}

void AppData::setCurrentUser(Ref<CurrentUser> user)
{
    assign(m_state.user, std::move(user), &AppData::currentUserChanged);
}

void AppData::setCurrentServiceLocation(Ref<ServiceLocation> location)
{
    assign(m_state.location, std::move(location), &AppData::currentServiceLocationChanged);
}

// Replaces only the reference; clearInspection() is the way to empty the former inspection too.
void AppData::setCurrentInspection(Ref<Inspection> inspection)
{
    assign(m_state.inspection, std::move(inspection), &AppData::currentInspectionChanged);
}

void AppData::setDisconnectServiceAndTrackingItemRatings(bool disconnects)
{
    assign(m_state.disconnectsRatings, disconnects, &AppData::disconnectServiceAndTrackingItemRatingsChanged);
}

void AppData::setCurrentMessage(Ref<Message> message)
{
    assign(m_state.message, std::move(message), &AppData::currentMessageChanged);
}

// The size is stored as given, with no check of its range.
void AppData::setMaxSingleFileSize(int size)
{
    assign(m_state.maxSingleFileSize, size, &AppData::maxSingleFileSizeChanged);
}

void AppData::setServiceProviderPriorities(RefList<Priority> priorities)
{
    assign(m_state.priorities, std::move(priorities), &AppData::serviceProviderPrioritiesChanged);
}

void AppData::setInboxSettings(Ref<InboxSettings> settings)
{
    assign(m_state.inboxSettings, std::move(settings), &AppData::inboxSettingsChanged);
}

} // namespace vz
