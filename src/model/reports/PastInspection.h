#pragma once

#include "model/inspection/InspectionBase.h"
#include "model/people/Name.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "model/reports/PastInspectionDetail.h"

namespace vz {

/// An inspection downloaded from the server, whose `id` is the server's.
class PastInspection : public InspectionBase {
    VZ_RECORD(PastInspection, InspectionBase)
    VZ_FIELD(QString, serviceLocationID, setServiceLocationID)
    /// Setting a list works out both scores from it.
    VZ_FIELD_WITH_EFFECT(RefList<PastInspectionDetail>, details, setDetails, calculateScores)
    VZ_FIELD(RefList<DynamicInspectionTemplate>, customQuestions, setCustomQuestions)
    VZ_FIELD(Ref<Name>, confirmedBy, setConfirmedBy)
    VZ_FIELD(QString, scoreFormat, setScoreFormat)
    // Weighted averages times 100; NaN without a rated line of their kind.
    VZ_FIELD(double, serviceScore, setServiceScore)
    VZ_FIELD(double, trackingItemScore, setTrackingItemScore)
    VZ_FIELD(QByteArray, clientSignature, setClientSignature)
    VZ_FIELD(QString, clientSignaturePath, setClientSignaturePath)
    VZ_FIELD(QByteArray, verivezevSignature, setVerivezevSignature)
    VZ_FIELD(QString, verivezevSignaturePath, setVerivezevSignaturePath)
    // Whether the lines and questions are on the device, or on their way.
    VZ_FIELD(bool, loaded, setLoaded)
    VZ_FIELD(bool, loading, setLoading)
};

} // namespace vz
