/*
 * Builds the demo world by passing one World through a chain of add functions. The work orders
 * come last, because code such as Story looks up priorities, statuses and people in what the
 * earlier steps have put there.
 */
#include "devserver/data/DataSets.h"
#include "devserver/data/DemoParts.h"

namespace vz::dev {

World demoWorld(const QString& password)
{
    World world{.serviceProviderID = demo::serviceProviderID, .serviceProviderName = demo::serviceProviderName};
    demo::addOrganisation(world, password);
    demo::addRatingScales(world);
    demo::addJobTemplates(world);
    demo::addQuestionTemplates(world);
    demo::addSubLocationTemplates(world);
    demo::addTemplateTypes(world);
    demo::addLocations(world);
    demo::addWorkOrderSetup(world);
    demo::addRoutineWorkOrders(world);
    demo::addNamedWorkOrders(world);
    return world;
}

} // namespace vz::dev
