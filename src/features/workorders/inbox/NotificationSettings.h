#pragma once

#include "model/ServerContract.h"
#include "model/workorders/MessageType.h"
#include "model/workorders/PushNotificationConfiguration.h"
#include "platform/remoting/RemoteObject.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/models/RowModel.h"

#include <QQuickItem>

namespace vz {

/// The settings that the server keeps: which events notify the user, after what delay, and for which message types.
class NotificationSettings : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded MEMBER m_isLoaded NOTIFY stateChanged)
    Q_PROPERTY(bool noConnection MEMBER m_hasNoConnection NOTIFY stateChanged)
    Q_PROPERTY(bool isClient MEMBER m_isClient NOTIFY stateChanged)
    /// By the id of the event.
    Q_PROPERTY(QVariantMap tickedEvents MEMBER m_tickedEvents NOTIFY changed)
    Q_PROPERTY(vz::ListModel* externalEvents READ externalEvents CONSTANT)
    Q_PROPERTY(vz::ListModel* internalEvents READ internalEvents CONSTANT)
    Q_PROPERTY(QString externalDelayHours MEMBER m_externalDelayHours NOTIFY changed)
    Q_PROPERTY(QString externalDelayMinutes MEMBER m_externalDelayMinutes NOTIFY changed)
    Q_PROPERTY(QString internalDelayHours MEMBER m_internalDelayHours NOTIFY changed)
    Q_PROPERTY(QString internalDelayMinutes MEMBER m_internalDelayMinutes NOTIFY changed)
    Q_PROPERTY(bool forAllMessageTypes MEMBER m_forAllMessageTypes NOTIFY changed)
    Q_PROPERTY(vz::ListModel* messageTypes READ messageTypes CONSTANT)
public:
    /// The check box of an event.
    struct EventBox {
        QString eventID;
        QString name;
        QString labelKey;

        QString label() const;
    };

    /// Does nothing once it is loaded: the controls keep what they show.
    Q_INVOKABLE void load();
    /// Sends what has been loaded. A failure is shown, and the settings are then no longer loaded.
    Q_INVOKABLE void save();
    Q_INVOKABLE void tickEvent(const QString& eventID, bool isTicked);
    Q_INVOKABLE void tickMessageType(int row, bool isTicked)
    {
        if (m_messageTypes.holds(row))
            m_messageTypes.at(row)->setSelected(isTicked);
    }

    ListModel* externalEvents() { return &m_externalEvents; }
    ListModel* internalEvents() { return &m_internalEvents; }
    ListModel* messageTypes() { return &m_messageTypes; }

signals:
    void stateChanged();
    void changed();
    void settingsSaved();
    /// The user has dismissed the error of a save.
    void settingsError();

private:
    static RowModel<EventBox> eventRows();

    void takeConfiguration(const Value& answer, const QString& serviceProviderID);
    void show(const PushNotificationConfiguration& configuration, const RefList<MessageType>& messageTypes);
    Ref<PushNotificationConfiguration> configuration() const;
    void endLoad(bool isLoaded);

    RemoteObject m_messageRO{destinations::message};
    CallbackScope m_load;
    BusyWait m_loadWait;
    RowModel<EventBox> m_externalEvents = eventRows();
    RowModel<EventBox> m_internalEvents = eventRows();
    RowModel<Ref<MessageType>> m_messageTypes{{"text", &MessageType::getDisplayName},
                                              {"selected", &MessageType::selected}};
    QString m_personID;
    QVariantMap m_tickedEvents;
    QString m_externalDelayHours;
    QString m_externalDelayMinutes;
    QString m_internalDelayHours;
    QString m_internalDelayMinutes;
    bool m_forAllMessageTypes = true;
    bool m_isClient = false;
    bool m_isLoaded = false;
    bool m_hasNoConnection = false;
};

} // namespace vz
