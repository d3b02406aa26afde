#pragma once

#include "platform/Ambient.h"
#include "platform/records/Record.h"

#include <QObject>

namespace vz {

class CurrentUser;
class InboxSettings;
class Inspection;
class InspectionTemplateType;
class Message;
class Priority;
class ServiceLocation;

/// What the whole application shares while a user is signed in. Each property has a signal for when it gets a
/// different value.
class AppData : public QObject, public Ambient<AppData> {
    Q_OBJECT

public:
    static AppData& getInstance() { return current(); }

    /// Returns every property to its default, for a logout. Observers stay connected.
    void clearAllData();

    /// Starts an inspection by the current user at the current location, and makes it current. An absent id list
    /// stands for the location's own templates.
    void createNewInspection(const List<QString>& jobTemplateIDs = nullptr,
                             const List<QString>& customQuestionTemplateIDs = nullptr, const QString& ittID = {});
    void createNewInspectionWithInspectionTemplateType(const QString& ittID);
    /// Ends the inspection in progress without saving it, and empties it for everyone who still holds it.
    void clearInspection();
    bool hasAllRequiredCustomQuestions() const;
    /// Reads `currentInspectionTemplateTypes` for the current location.
    void loadInspectionTemplateTypes();

    Ref<CurrentUser> currentUser() const { return m_state.user; }
    void setCurrentUser(Ref<CurrentUser> user);

    Ref<ServiceLocation> currentServiceLocation() const { return m_state.location; }
    void setCurrentServiceLocation(Ref<ServiceLocation> location);

    RefList<InspectionTemplateType> currentInspectionTemplateTypes() const { return m_state.templateTypes; }

    Ref<Inspection> currentInspection() const { return m_state.inspection; }
    void setCurrentInspection(Ref<Inspection> inspection);

    /// Whether a service and its tracking items are rated independently.
    bool disconnectServiceAndTrackingItemRatings() const { return m_state.disconnectsRatings; }
    void setDisconnectServiceAndTrackingItemRatings(bool disconnects);

    Ref<Message> currentMessage() const { return m_state.message; }
    void setCurrentMessage(Ref<Message> message);

    /// The largest attachment in bytes; -1 until the server has told.
    int maxSingleFileSize() const { return m_state.maxSingleFileSize; }
    void setMaxSingleFileSize(int size);

    RefList<Priority> serviceProviderPriorities() const { return m_state.priorities; }
    void setServiceProviderPriorities(RefList<Priority> priorities);

    Ref<InboxSettings> inboxSettings() const { return m_state.inboxSettings; }
    void setInboxSettings(Ref<InboxSettings> settings);

signals:
    void currentUserChanged();
    void currentServiceLocationChanged();
    void currentInspectionTemplateTypesChanged();
    void currentInspectionChanged();
    void disconnectServiceAndTrackingItemRatingsChanged();
    void currentMessageChanged();
    void maxSingleFileSizeChanged();
    void serviceProviderPrioritiesChanged();
    void inboxSettingsChanged();

private:
    struct State {
        Ref<CurrentUser> user;
        Ref<ServiceLocation> location;
        RefList<InspectionTemplateType> templateTypes = nullptr;
        Ref<Inspection> inspection;
        bool disconnectsRatings = false;
        Ref<Message> message;
        int maxSingleFileSize = -1;
        RefList<Priority> priorities = nullptr;
        Ref<InboxSettings> inboxSettings;
    };

    template <typename T>
    void assign(T& member, T value, void (AppData::*changed)());

    State m_state;
};

} // namespace vz
