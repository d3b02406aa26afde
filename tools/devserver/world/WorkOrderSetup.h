#pragma once

#include "model/Constants.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "model/workorders/CustomMessageStatusType.h"
#include "model/workorders/MessageType.h"
#include "model/workorders/Priority.h"

namespace vz::dev {

/// The entity types of priorities.
inline constexpr auto providerEntity = "1"_L1;
inline constexpr auto clientEntity = "2"_L1;

/// Custom questions that go with a post. The template's `types` say with which kinds of post.
struct PostQuestions {
    Ref<DynamicInspectionTemplate> questions;
    QStringList locationIDs;
    QStringList messageTypeIDs;
};

/// What the service provider has set up for its work orders.
struct WorkOrderSetup {
    int timezoneOffset = -8 * 60; ///< Of every location, in minutes.
    int maxSingleFileSize = 50 * Constants::NUMBER_OF_BYTES_PER_MB;
    qint64 fileQuota = 1000 * Constants::NUMBER_OF_BYTES_PER_MB; ///< For all stored files together.

    QList<Ref<Priority>> priorities;
    Map<RefList<CustomMessageStatusType>> statusesByOrigin; ///< A work order starts with the first of its origin.
    QList<Ref<MessageType>> messageTypes;
    Map<QStringList> messageTypeIDsByLocation; ///< A location that is not named has them all.
    QList<PostQuestions> postQuestions;

    /// The time at the locations, in UTC fields, as every date of a work order is.
    QDateTime localTime() const;

    RefList<Priority> prioritiesOf(const QString& entityTypeID) const;
    /// Both are null for an unknown id.
    Ref<Priority> priority(const QString& entityTypeID, const QString& id) const;
    Ref<CustomMessageStatusType> status(const QString& originTypeID, int id) const;

    /// Clients are not offered the internal ones.
    RefList<MessageType> messageTypesAt(const QString& locationID, bool forClient) const;

    /// The templates of that type which the location, or one of the message types, asks for.
    RefList<DynamicInspectionTemplate> questionsAt(const QString& locationID, const QString& templateType) const;
    RefList<DynamicInspectionTemplate> questionsFor(const QStringList& messageTypeIDs,
                                                    const QString& templateType) const;
    RefList<DynamicInspectionTemplate> questionsWithIDs(const QStringList& templateIDs) const;
};

} // namespace vz::dev
