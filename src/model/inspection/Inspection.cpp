#include "model/inspection/Inspection.h"

#include <QSet>

#include <algorithm>

namespace vz {

VZ_DEFINE_RECORD(Inspection)

namespace {

bool lacksRating(const Ref<JobTemplateService>& service)
{
    return !service->isRated() || !std::ranges::all_of(service->trackingItems().all(), &ServiceBase::isRated);
}

// A service at a place. The views look into the records, and an absent id equals an empty one.
struct RatedPlace {
    QStringView serviceID;
    QStringView sublocationID;
    QStringView sectionID;

    bool operator==(const RatedPlace&) const = default;
};

size_t qHash(const RatedPlace& place, size_t seed)
{
    return qHashMulti(seed, place.serviceID, place.sublocationID, place.sectionID);
}

QSet<RatedPlace> ratedPlacesOf(const RefList<JobTemplateService>& services)
{
    QSet<RatedPlace> places;
    for (const auto& service : services.all()) {
        for (const auto& entry : service->details().all()) {
            if (entry->isRated())
                places.insert({service->jobTemplateServiceID(), entry->sublocationID(), entry->sectionID()});
        }
    }
    return places;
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

    const QSet<RatedPlace> rated = ratedPlacesOf(m_serviceList);
    for (const auto& ssaTemplate : m_ssaTemplates) {
        for (const auto& required : ssaTemplate->details()) {
            if (!rated.contains({required->jobTemplateServiceID(), required->subLocationID(), required->sectionID()}))
                return true;
        }
    }
    return false;
}

void Inspection::addDetails()
{
    for (const auto& service : m_serviceList.all()) {
        commitPendingDetail(*service);
        for (const auto& trackingItem : service->trackingItems().all())
            commitPendingDetail(*trackingItem);
    }
    if (m_serviceList.hasFilter())
        m_serviceList.refresh();
}

void Inspection::commitPendingDetail(ServiceBase& item) const
{
    const Ref<InspectionDetail> pending = item.currentDetail();
    if (!pending->isAddableDetail() || !pending->hasContent())
        return;

    pending->setSubLocation(m_currentSublocation);
    pending->setSection(m_currentSection);
    item.details().append(make<InspectionDetail>(pending));
    item.setCurrentDetail(make<InspectionDetail>());
    item.serviceUpdated();
}

void Inspection::createClientSignatureSpriteFromPaths()
{
    clientSignatureSprite = SignatureDrawing::fromStrokeText(m_clientSignaturePaths);
}

void Inspection::createVerivezevSignatureSpriteFromPaths()
{
    verivezevSignatureSprite = SignatureDrawing::fromStrokeText(m_verivezevSignaturePaths);
}

void Inspection::takeSSATemplateIDs()
{
    if (m_ssaTemplates.isNull())
        return;
    List<QString> ids;
    for (const auto& ssaTemplate : m_ssaTemplates)
        ids.append(ssaTemplate->id());
    setSsaTemplateIDs(ids);
}

} // namespace vz
