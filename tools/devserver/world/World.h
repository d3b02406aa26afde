#pragma once

#include "devserver/world/History.h"
#include "devserver/world/PushHub.h"
#include "devserver/world/UploadedInspection.h"
#include "devserver/world/WorkOrder.h"
#include "devserver/world/WorkOrderSetup.h"
#include "model/locations/ServiceLocation.h"
#include "model/locations/SubLocation.h"
#include "model/locations/SublocationSectionHash.h"
#include "model/people/PersonBase.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "model/templates/CustomRating.h"
#include "model/templates/InspectionTemplateType.h"
#include "model/templates/JobTemplate.h"
#include "model/templates/SSATemplate.h"
#include "model/workorders/MessagePerson.h"
#include "model/workorders/PushNotificationConfiguration.h"

namespace vz::dev {

/// Somebody who can sign in.
struct Account {
    QString userName;
    QString credential; ///< The MD5 digest of the password.
    QString personID;
    QStringList divisionIDs;
    QStringList roles;
    QString description;
};

/// One of the provider's staff, or of a client's.
struct Person {
    Ref<PersonBase> card; ///< The id, the name and the contact items.
    Ref<Position> position;
    QString clientID; ///< Absent for the provider's staff.
    /// Whether the person gets work orders of all message types, of those in `messageTypeIDs`, or of none.
    QString permission = Constants::MESSAGE_TYPE_PERMISSION_TYPE_NONE;
    QStringList messageTypeIDs;
};

struct Client {
    QString id;
    QString name;
    QString divisionID; ///< The division of the client's own people.
};

/// A service location and the provider's division that serves it.
struct Site {
    Ref<ServiceLocation> location;
    QString divisionID;
};

/// All that the server knows. Services work on it, and tests may read and change any of it. Maps are by id.
struct World {
    QString serviceProviderID;
    QString serviceProviderName;
    bool disconnectsServiceAndTrackingItemRatings = false;
    bool showsWorkOrderStatuses = true;

    Map<Ref<Division>> divisions;
    Map<Client> clients;
    Map<Person> people;
    QList<Account> accounts;
    QStringList passwordResets; ///< The user names for which a mail would have gone out.

    Map<Site> sites;
    Map<Ref<JobTemplate>> jobTemplates;
    Map<Ref<CustomRatingTemplate>> ratingScales;
    Map<Ref<DynamicInspectionTemplate>> questionTemplates;
    Map<Ref<SSATemplate>> ssaTemplates;
    Map<Ref<SubLocationTemplate>> subLocationTemplates;
    Map<Ref<InspectionTemplateType>> templateTypes;
    QList<Ref<SublocationSectionHash>> sublocationHashes;
    QList<Ref<SublocationSectionHash>> sectionHashes;

    QList<UploadedInspection> inspections; ///< In the order in which they first arrived.
    Map<History> histories;                ///< By location id; see historyOf().

    WorkOrderSetup workOrderSetup;
    Map<WorkOrder> workOrders;
    Map<StoredFile> files;

    Map<Ref<PushNotificationConfiguration>> pushConfigurations; ///< By person id.
    PushHub push;

    /// Null for an unknown name. Letter case does not count.
    Account* account(QStringView userName);
    /// Null unless the credential is that user's.
    const Account* authenticate(QStringView userName, QStringView credential);
    /// Throws a Refusal for an unknown id.
    WorkOrder& workOrder(const QString& id);

    /// Whether the division is one of `ancestorIDs` or lies below one of them.
    bool isWithin(const QString& divisionID, const QStringList& ancestorIDs) const;
    /// The locations that these divisions serve or, for a client's divisions, own.
    QList<Ref<ServiceLocation>> locationsOf(const QStringList& divisionIDs) const;
    RefList<SubLocation> subLocationsAt(const QString& locationID) const;
    /// A sublocation with just that section, or without any. Null when the location has no such place.
    Ref<SubLocation> placeAt(const QString& locationID, const QString& subLocationID,
                             const QString& sectionID = {}) const;
    /// The people of the location's client and the staff who serve it.
    QList<Person> peopleAt(const QString& locationID) const;

    /// Invents the history on first use, unless one has been put into `histories`.
    History& historyOf(const QString& locationID);

    /// An id that nothing else has.
    QString newID() { return QString::number(++lastID); }
    int lastID = 9'000'000;
};

} // namespace vz::dev
