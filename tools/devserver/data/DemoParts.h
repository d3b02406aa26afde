#pragma once

#include "devserver/data/Demo.h"
#include "devserver/data/DemoInbox.h"
#include "devserver/world/World.h"

// The steps that build the demo world, in their order, and what they share with each other and the large data set.
namespace vz::dev::demo {

void addOrganisation(World& world, const QString& password);
void addRatingScales(World& world);
void addJobTemplates(World& world);
void addQuestionTemplates(World& world);
void addSubLocationTemplates(World& world);
void addTemplateTypes(World& world);
void addLocations(World& world);
void addWorkOrderSetup(World& world);
void addRoutineWorkOrders(World& world);
void addNamedWorkOrders(World& world);

/// Gives the location its client, contacts and contact items, and puts it into the world.
void addSite(World& world, const Ref<ServiceLocation>& location, const QString& clientID, const QString& divisionID,
             const QString& street);
/// Gives each sublocation and section of the location a number for its printed code.
void addCodeHashes(World& world, const ServiceLocation& location);
/// Adds an everyday work order. The higher its `number`, which counts from 0, the older it is.
void addRoutineWorkOrder(World& world, int number, const QString& locationID);

/// Contact items that follow from their owner's id. A number lies in the range that is set aside for fiction.
Ref<Phone> phoneOf(const QString& ownerID);
Ref<Email> emailOf(const QString& ownerID, const QString& mailbox, const QString& organisation);

/// The id of a parent's child number `index`, which counts from 0: "6111" is the first child of "611".
inline QString childID(const QString& parentID, qsizetype index, int digits = 1)
{
    return parentID + QString::number(index + 1).rightJustified(digits, u'0');
}

template <typename R>
Ref<R> makeNamed(const Named& named)
{
    auto record = make<R>();
    record->setId(named.id);
    record->setName(named.name);
    return record;
}

} // namespace vz::dev::demo
