/*
 * Finds services that still lack ratings, commits pending entries to services and their tracking
 * items, and derives signature drawings and template ids from stored fields. The service list may
 * be filtered: iterating over it gives the services shown, while all() gives the whole list. The
 * check against the SSA templates reads the committed entries, so a pending one counts there only
 * after addDetails() or addDetailsAt() has appended it.
 */
#include "model/inspection/Inspection.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <vector>

namespace vz {

VZ_DEFINE_RECORD(Inspection)

namespace {

bool lacksRating(const Ref<JobTemplateService>& service)
{
    // A service without tracking items is judged by its own rating alone, as all_of is true for an
    // empty list.
    return !service->isRated() || !std::ranges::all_of(service->trackingItems().all(), &ServiceBase::isRated);
}

// The ids of a sublocation and a section. The views look into the records, and an absent id equals an empty one.
using Place = std::pair<QStringView, QStringView>;

// For each job-template service id, sorted. Many small lists stay in the processor's cache where one large set does
// not.
QHash<QStringView, std::vector<Place>> ratedPlacesOf(const RefList<JobTemplateService>& services)
{
    // Keys and places are views, so the result must be used while the services and their entries
    // stay unchanged.
    QHash<QStringView, std::vector<Place>> placesByService;
    placesByService.reserve(services.all().size());
    for (const auto& service : services.all()) {
        std::vector<Place>& places = placesByService[service->jobTemplateServiceID()];
        places.reserve(service->details().all().size());
        for (const auto& entry : service->details().all()) {
            if (entry->isRated())
                places.emplace_back(entry->sublocationID(), entry->sectionID());
        }
        // hasUnratedSSA() searches by bisection and needs this order. Services with the same id
        // share one list, which is then sorted again after each of them.
        std::sort(places.begin(), places.end());
    }
    return placesByService;
}

} // namespace

bool Inspection::hasUnratedServices() const
{
    return std::ranges::any_of(m_serviceList.all(), lacksRating);
}

bool Inspection::hasUnratedServicesInner() const
{
    return std::ranges::any_of(m_serviceList, lacksRating);
}

bool Inspection::hasUnratedSSA() const
{
    if (m_serviceList.all().size() == 0 || m_ssaTemplates.isEmpty())
        return false;

    const auto rated = ratedPlacesOf(m_serviceList);
    for (const auto& ssaTemplate : m_ssaTemplates) {
        for (const auto& required : ssaTemplate->details()) {
            const auto places = rated.find(required->jobTemplateServiceID());
            const Place place(required->subLocationID(), required->sectionID());
            // Sublocation and section must both match: a rating required for service "7" at ("A",
            // "B") is not met by an entry for "7" at ("A", ""). The first gap settles the answer.
            if (places == rated.end() || !std::binary_search(places->begin(), places->end(), place))
                return true;
        }
    }
    return false;
}

bool Inspection::addDetails()
{
    std::vector<int> places(m_serviceList.all().size());
    // Three services give the places 0, 1 and 2, so the whole list is covered even while a filter
    // hides some.
    std::iota(places.begin(), places.end(), 0);
    return addDetailsAt(places);
}

bool Inspection::addDetailsAt(const std::vector<int>& places)
{
    bool hasCommitted = false;
    if (!places.empty()) {
        // Places index the unfiltered items, so each must be at least 0 and below the size of the
        // whole list.
        const std::vector<Value>& services = ValueTraits<RefList<JobTemplateService>>::body(m_serviceList)->items();
        for (const int place : places) {
            auto& service = static_cast<JobTemplateService&>(**services[size_t(place)].getIf<Ref<Record>>());
            // Unlike ||, |= still makes the call when an earlier item has committed; with || the
            // remaining entries would stay pending.
            hasCommitted |= commitPendingDetail(service);
            for (const auto& trackingItem : service.trackingItems().all())
                hasCommitted |= commitPendingDetail(*trackingItem);
        }
    }
    // Refreshed once, after the last commit, rather than while the services are being changed.
    if (m_serviceList.hasFilter())
        m_serviceList.refresh();
    return hasCommitted;
}

bool Inspection::commitPendingDetail(ServiceBase& item) const
{
    // This reference keeps the pending entry at hand after the item has been given a new one.
    const Ref<InspectionDetail> pending = item.currentDetail();
    if (!pending->isAddableDetail() || !pending->hasContent())
        return false;

    // The place must be set before the append, because the committed record is made from the
    // pending one. The fresh entry set afterwards keeps a second call from committing the same one
    // again.
    pending->setSubLocation(m_currentSublocation);
    pending->setSection(m_currentSection);
    item.details().append(make<InspectionDetail>(pending));
    item.setCurrentDetail(make<InspectionDetail>());
    item.serviceUpdated();
    return true;
}

void Inspection::createClientSignatureSpriteFromPaths()
{
    // The drawing does not follow later changes of the paths. Text without a readable size still
    // sets a drawing, but an empty one.
    clientSignatureSprite = SignatureDrawing::fromStrokeText(m_clientSignaturePaths);
}

void Inspection::createVerivezevSignatureSpriteFromPaths()
{
    verivezevSignatureSprite = SignatureDrawing::fromStrokeText(m_verivezevSignaturePaths);
}

void Inspection::takeSSATemplateIDs()
{
    // Runs as the effect of setSsaTemplates(). An absent list leaves the stored ids alone, whereas
    // an empty list clears them.
    if (m_ssaTemplates.isNull())
        return;
    List<QString> ids;
    for (const auto& ssaTemplate : m_ssaTemplates)
        ids.append(ssaTemplate->id());
    setSsaTemplateIDs(ids);
}

} // namespace vz
