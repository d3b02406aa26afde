/*
 * Enlarges the demo world to fixed totals of locations, services and work orders. The Generator
 * copies demo services in rotation as models for new ones, while a running count supplies their
 * ids and tells how many are still to be made. The largest location has to come first, so that the
 * remaining ones can divide what it leaves. The inbox comes last, because its work orders are
 * spread over the finished set of locations.
 */
#include "devserver/data/DataSets.h"
#include "devserver/data/DemoParts.h"
#include "model/Constants.h"

namespace vz::dev {

namespace {

using namespace demo;

// The totals include what the demo world already holds, so a larger demo world leads to fewer
// generated locations and services.
constexpr int totalLocations = 2'000;
constexpr int totalServices = 50'000;
constexpr int totalInboxSize = 5'000;
constexpr int servicesOfLargest = 1'000;
constexpr int locationsPerCodedOne = 20;
constexpr int servicesPerTrackedOne = 5;

const QStringList firstWords{"Amber",  "Beacon",  "Cobalt", "Delta", "Ember",  "Falcon", "Garnet",
                             "Heron",  "Indigo",  "Jasper", "Kelp",  "Linden", "Marble", "Nimbus",
                             "Onyx",   "Prairie", "Quartz", "Raven", "Summit", "Timber", "Uplands",
                             "Violet", "Wharton", "Yukon",  "Zenith"};
const QStringList secondWords{"Bay", "Bridge", "Creek", "Field", "Gate", "Hill", "Lane", "Park", "Ridge", "Valley"};
const QStringList thirdWords{"Annex", "Center", "Court", "Depot", "House", "Offices", "Plaza", "Works"};
const QStringList trackedParts{"Surfaces", "Edges", "Fittings", "Supplies", "Finish"};

// Wraps around at the end of the list: with the 25 first words, index 27 gives item 2, "Cobalt".
// The list must not be empty, as the remainder would divide by zero, and the index must not be
// negative.
template <typename T>
const T& cycled(const QList<T>& items, qsizetype index)
{
    return items[index % items.size()];
}

/// Makes locations and services out of the demo world's.
class Generator {
public:
    explicit Generator(World& world) : m_world(world), m_clientIDs(world.clients.keys())
    {
        // The models are gathered before any location is generated, so they remain the demo
        // services. Their number also starts the service count.
        for (const auto& jobTemplate : std::as_const(world.jobTemplates))
            m_models += jobTemplate->jobTemplateServices().toQList();
        m_serviceCount = int(m_models.size());
    }

    void addLargestLocation()
    {
        const auto location = addLocation(largestLocation, servicesOfLargest, 0);
        // addLocation stored the job template under the location's id, which is why it can be
        // fetched with that id here. The new items replace those that nextService took over from a
        // model.
        for (const auto& service : m_world.jobTemplates.value(location->id())->jobTemplateServices()) {
            service->setTrackingItems({});
            // The index restarts for each service, so a part such as "Edges" has the same id
            // throughout this location.
            for (int index = 0; const QString& part : trackedParts)
                service->trackingItems().append(makeNamed<TrackingItem>({childID(location->id(), index++), part}));
        }
    }

    void addRemainingLocations()
    {
        // The loop ends by the size of world.sites, so it relies on addLocation making that map
        // grow.
        for (int number = 1; m_world.sites.size() < totalLocations; ++number) {
            // The share is worked out anew each time, which passes rounding losses on to later
            // locations. Ten services over four locations give 2, 2, 3 and 3; the last divides by
            // one and takes whatever is left, so the total is met exactly.
            const int share = (totalServices - m_serviceCount) / int(totalLocations - m_world.sites.size());
            addLocation({QString::number(largestLocation.id.toInt() + number), nameOf(number)}, share, number);
        }
    }

    void fillInbox()
    {
        // The keys are read once, after the locations have been added.
        const QStringList locationIDs = m_world.sites.keys();
        // Numbering goes on from the work orders already there, so the new numbers do not start
        // again at 0.
        const int first = int(m_world.workOrders.size());
        // Steps of 7 scatter neighbouring numbers over the locations. As 7 and 2,000 have no
        // common factor, 2,000 numbers in a row reach every location once.
        for (int number = first; number < first + totalInboxSize - staffInboxSize; ++number)
            addRoutineWorkOrder(m_world, number, cycled(locationIDs, number * 7));
    }

private:
    static QString nameOf(int number)
    {
        // Works like a counter with 25, 10 and 8 digits, so names repeat only after 2,000 numbers.
        // Number 300 has first word 0, second word 12 % 10 = 2 and third word 12 / 10 = 1: "Amber
        // Creek Center".
        const qsizetype second = number / firstWords.size();
        return u"%1 %2 %3"_s.arg(cycled(firstWords, number), cycled(secondWords, second),
                                 cycled(thirdWords, second / secondWords.size()));
    }

    /// Its job template has the location's id.
    Ref<ServiceLocation> addLocation(const Named& named, int serviceCount, int number)
    {
        const auto jobTemplate = makeNamed<JobTemplate>({named.id, named.name + " Cleaning"_L1});
        jobTemplate->setJobTemplateServices({});
        for (int index = 0; index < serviceCount; ++index)
            jobTemplate->jobTemplateServices().append(nextService(index));
        m_world.jobTemplates.insert(named.id, jobTemplate);

        auto location = makeNamed<ServiceLocation>(named);
        location->setJobTemplateIDs({named.id});
        location->setDynamicInspectionTemplateIDs({supplies.id});
        location->setSubLocationTemplateIDs({u"61"_s});
        location->setInspectionScoreDisplayTypeID(Constants::INSPECTION_SCORE_PERCENTAGE);
        location->setInspectionScoreDisplayDecimalPlaces(1);
        // Even numbers go to north and odd ones to south. The street name changes after three
        // locations: numbers 3, 4 and 5 become 4, 5 and 6 Beacon Street.
        addSite(m_world, location, cycled(m_clientIDs, number), number % 2 == 0 ? north.id : south.id,
                u"%1 %2 Street"_s.arg(number + 1).arg(cycled(firstWords, number / 3)));
        // This holds for numbers 0, 20, 40 and so on, and thus for the largest location, which is
        // number 0.
        if (number % locationsPerCodedOne == 0)
            addCodeHashes(m_world, *location);
        return location;
    }

    Ref<JobTemplateService> nextService(int index)
    {
        // The model must be picked before the next line raises the count. Since the count runs on
        // from one location to the next, so does the rotation through the models.
        const auto& model = cycled(m_models, m_serviceCount);
        const QString id = QString::number(1'000'000 + m_serviceCount++);
        auto service = makeNamed<JobTemplateService>({id, u"%1, zone %2"_s.arg(model->name()).arg(index + 1)});
        service->setJobTemplateServiceID(id);
        service->setDescription(model->description());
        service->setAreaType(model->areaType());
        service->setFrequency(model->frequency());
        service->setSpecialistType(model->specialistType());
        service->setWeight(model->weight());
        service->setCustomRatingTemplateID(model->customRatingTemplateID());
        // Indexes 0, 5, 10 and so on take over the model's tracking items.
        if (index % servicesPerTrackedOne == 0)
            service->trackingItems().assign(model->trackingItems());
        return service;
    }

    World& m_world;
    QStringList m_clientIDs;
    QList<Ref<JobTemplateService>> m_models;
    // Counts the demo services too, and doubles as the source of new service ids.
    int m_serviceCount = 0;
};

} // namespace

World largeWorld(const QString& password)
{
    World world = demoWorld(password);
    world.account(field.userName)->divisionIDs.append(lakes.id);
    Generator generator(world);
    generator.addLargestLocation();
    generator.addRemainingLocations();
    generator.fillInbox();
    return world;
}

} // namespace vz::dev
