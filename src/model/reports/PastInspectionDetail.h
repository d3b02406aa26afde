#pragma once

#include "platform/records/Record.h"

namespace vz {

/// One rated line of a past inspection.
class PastInspectionDetail : public Record {
    VZ_RECORD(PastInspectionDetail, Record)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(QString, inspectionID, setInspectionID)
    VZ_FIELD(QString, serviceName, setServiceName)
    VZ_FIELD(QString, description, setDescription)
    VZ_FIELD(QString, notes, setNotes)
    VZ_FIELD(QString, frequencyName, setFrequencyName)
    VZ_FIELD(QString, areaTypeName, setAreaTypeName)
    VZ_FIELD(QString, specialistTypeName, setSpecialistTypeName)
    /// Empty on a service's own line.
    VZ_FIELD(QString, trackingItemName, setTrackingItemName)
    VZ_FIELD(QString, sublocationName, setSublocationName)
    VZ_FIELD(QString, sectionName, setSectionName)
    VZ_FIELD(QString, customRatingID, setCustomRatingID)
    /// Empty on an unrated line.
    VZ_FIELD(QString, customRatingName, setCustomRatingName)
    VZ_FIELD(QString, customRatingAbbreviation, setCustomRatingAbbreviation)
    VZ_FIELD_WITH_EFFECT(QString, colorHex, setColorHex, rememberLightness)
    VZ_FIELD(double, percentage, setPercentage)
    VZ_FIELD(double, weight, setWeight)
    VZ_FIELD(bool, deficient, setDeficient)
    VZ_FIELD(QDateTime, date, setDate)
    VZ_FIELD(QByteArray, picture, setPicture)
    /// A stored picture file, or a path on the server.
    VZ_FIELD(QString, picturePath, setPicturePath)

public:
    /// Without a colour, what held for the last one.
    bool isLightColor() const;

private:
    bool m_wasLightColor = false;
};

} // namespace vz
