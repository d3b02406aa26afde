#pragma once

#include "devserver/world/World.h"
#include "model/reports/PastInspection.h"

namespace vz::dev {

/// Turns the ids that an inspection was uploaded with into the names and ratings that past inspections show. Pictures
/// come as bytes or else as paths on the server.
class Archive {
public:
    explicit Archive(const World& world);

    /// Without its lines and questions.
    Ref<PastInspection> summaryOf(const UploadedInspection& inspection, bool withPictures) const;
    Ref<PastInspectionDetail> lineOf(const UploadedInspection& inspection, qsizetype index, bool withPicture) const;
    RefList<DynamicInspectionTemplate> questionsOf(const UploadedInspection& inspection) const;

    /// Null for a service that the server no longer has.
    Ref<JobTemplateService> serviceOf(const UploadedDetail& detail) const;
    /// Null for a detail that is not applicable, and for an unrated one unless the scale's default stands in.
    Ref<CustomRating> ratingOf(const UploadedDetail& detail, bool unratedAsDefault = false) const;

private:
    Ref<PersonBase> personOf(const QString& id) const;

    const World& m_world;
    QHash<QString, Ref<JobTemplateService>> m_services;
    QHash<QString, QString> m_placeNames;
};

} // namespace vz::dev
