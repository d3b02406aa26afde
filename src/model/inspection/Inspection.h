#pragma once

#include "model/inspection/InspectionBase.h"
#include "model/inspection/SignatureDrawing.h"
#include "model/locations/ServiceLocation.h"
#include "model/locations/SubLocation.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "model/templates/CustomRating.h"
#include "model/templates/JobTemplateService.h"
#include "model/templates/SSATemplate.h"
#include "model/templates/ServiceBase.h"

#include <optional>

namespace vz {

/// The inspection in progress: one graph of records, which its snapshot stores and restores whole.
class Inspection : public InspectionBase {
    VZ_RECORD(Inspection, InspectionBase)

    VZ_FIELD(Ref<ServiceLocation>, serviceLocation, setServiceLocation)
    VZ_FIELD(QString, origin, setOrigin)
    VZ_FIELD(QString, inspectionTemplateTypeID, setInspectionTemplateTypeID)
    /// It was started with some of the location's templates unticked.
    VZ_FIELD(bool, advancedInspection, setAdvancedInspection)
    VZ_FIELD(List<QString>, jobTemplateIDs, setJobTemplateIDs)
    VZ_FIELD(List<QString>, customQuestionTemplateIDs, setCustomQuestionTemplateIDs)
    VZ_FIELD(List<QString>, ssaTemplateIDs, setSsaTemplateIDs)
    VZ_FIELD(RefList<DynamicInspectionTemplate>, customQuestionTemplates, setCustomQuestionTemplates)
    VZ_FIELD_WITH_EFFECT(RefList<SSATemplate>, ssaTemplates, setSsaTemplates, takeSSATemplateIDs)
    VZ_FIELD(RefList<CustomRatingTemplate>, customRatingTemplates, setCustomRatingTemplates)
    /// For each scale its ratings in order, the not-applicable one last. Entries hold these very records.
    VZ_FIELD(Map<RefList<CustomRating>>, customRatingTemplateMap, setCustomRatingTemplateMap)
    /// Its filter belongs to the services screen. It stands before the current service and tracking item so that a
    /// snapshot meets each service before the links back to it.
    VZ_FIELD(RefList<JobTemplateService>, serviceList, setServiceList)

    // What the upload does about unrated items: 0 while the user has not chosen, then NA_RATING or DEFAULT_RATING.
    VZ_FIELD(int, allUnratedServicesRating, setAllUnratedServicesRating)
    VZ_FIELD(int, allUnratedSSAServicesRating, setAllUnratedSSAServicesRating)

    VZ_FIELD(QString, signoffUserName, setSignoffUserName)
    /// The MD5 digest of what the client typed, never the password itself.
    VZ_FIELD(QString, signoffPassword, setSignoffPassword)
    // The signatures as stroke text, and the paths of the pictures that the upload makes of them.
    VZ_FIELD(QString, clientSignaturePaths, setClientSignaturePaths)
    VZ_FIELD(QString, verivezevSignaturePaths, setVerivezevSignaturePaths)
    VZ_FIELD(QString, clientSignature, setClientSignature, u""_s)
    VZ_FIELD(QString, verivezevSignature, setVerivezevSignature, u""_s)

    VZ_FIELD(Ref<JobTemplateService>, currentService, setCurrentService)
    VZ_FIELD(Ref<ServiceBase>, currentTrackingItem, setCurrentTrackingItem)
    VZ_FIELD(Ref<SubLocation>, currentSublocation, setCurrentSublocation)
    VZ_FIELD(Ref<SubLocationSection>, currentSection, setCurrentSection)

    // The choices of the filters. Each list starts with the text for no choice, which in the last two is followed by
    // SubLocation records and, by sublocation id, SubLocationSection records.
    VZ_FIELD(List<QString>, areas, setAreas)
    VZ_FIELD(List<QString>, frequencies, setFrequencies)
    VZ_FIELD(List<QString>, specialistTypes, setSpecialistTypes)
    VZ_FIELD(List<Value>, sublocations, setSublocations)
    VZ_FIELD(Map<List<Value>>, sections, setSections)

    VZ_FIELD(Map<Value>, markAllIndicies, setMarkAllIndicies)
    VZ_FIELD(Map<Value>, markUnselectedIndicies, setMarkUnselectedIndicies)
    VZ_FIELD(Map<Value>, markUnratedIndicies, setMarkUnratedIndicies)

public:
    /// Whether a service or tracking item lacks a rated committed entry, whatever the filter shows.
    bool hasUnratedServices() const;
    /// The same for the services that the filter shows.
    bool hasUnratedServicesInner() const;
    /// Whether a required rating has no rated committed entry of its service at its place, whatever the filter shows.
    bool hasUnratedSSA() const;

    /// Commits the pending entries of all services and tracking items at the current sublocation and section. True when
    /// there was one.
    bool addDetails();
    /// The same, but only for the services at `places` of the whole list; the pending entries of the others stay where
    /// they are.
    bool addDetailsAt(const std::vector<int>& places);

    void createClientSignatureSpriteFromPaths();
    void createVerivezevSignatureSpriteFromPaths();

    // The drawings are neither stored nor copied.
    std::optional<SignatureDrawing> clientSignatureSprite;
    std::optional<SignatureDrawing> verivezevSignatureSprite;

private:
    bool commitPendingDetail(ServiceBase& item) const;
};

} // namespace vz
