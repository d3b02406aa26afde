#pragma once

#include "model/people/Name.h"
#include "platform/records/Record.h"

namespace vz {

/// The signed-in person.
class CurrentUser : public Record {
    VZ_RECORD(CurrentUser, Record)
    VZ_FIELD(QString, personID, setPersonID)
    VZ_FIELD(Ref<Name>, name, setName)
    VZ_FIELD(QString, serviceProviderID, setServiceProviderID)
    VZ_FIELD(QString, clientID, setClientID)
    VZ_FIELD(QString, divisionIDCSV, setDivisionIDCSV)
    VZ_FIELD(QString, levelIDCSV, setLevelIDCSV)
    VZ_FIELD(QString, positionIDCSV, setPositionIDCSV)
    VZ_FIELD(QString, userName, setUserName)
    /// The login credential: the password's MD5 digest in lower-case hex.
    VZ_FIELD(QString, password, setPassword)
    /// A role is held when its entry is true.
    VZ_FIELD(Map<bool>, roles, setRoles)
    VZ_FIELD(QDateTime, lastSynced, setLastSynced)

public:
    QString firstName() const;
    QString lastName() const;
    /// Whether the user is a customer, and not one of the provider's staff.
    bool isClientUser() const { return !m_clientID.isEmpty(); }
    bool isWorkOrderUser() const { return hasWorkOrderViewRole() || hasWorkOrderEditRole(); }

    bool hasInspectionEditRole() const;
    bool hasAdvancedInspectionsRole() const;
    bool hasAverageInspectionScoresRole() const;
    bool hasTimeTrackingRole() const;
    bool hasMessageModuleViewRole() const;
    bool hasWorkOrderViewRole() const;
    bool hasClientSendMessageToSPRole() const;
    bool hasWorkOrderEditRole() const;
    bool hasFileCloseRole() const;
    bool hasCanEditCustomWOStatusRole() const;
    bool hasWOGeneralRole() const;
    bool hasWOGeneralEditRole() const;
    bool hasWODueDateEditRole() const;
    bool hasWODueDateViewRole() const;
    bool hasWOCustomViewRole() const;
    bool hasWOCustomEditRole() const;

private:
    bool holdsAny(std::initializer_list<QLatin1StringView> roleIDs) const;
};

} // namespace vz
