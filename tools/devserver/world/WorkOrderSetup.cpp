/*
 * Answers what a work order may use at a location, for an origin or for a message type, by
 * filtering the configured lists. Each answer is a new list in the configured order, and the setup
 * itself stays unchanged. The three question lookups share templatesWhere() and differ just in
 * their test.
 */
#include "devserver/world/WorkOrderSetup.h"

#include "platform/device/Clock.h"

#include <algorithm>

namespace vz::dev {

namespace {

// A template that two matching entries share appears twice in the result.
template <typename Predicate>
RefList<DynamicInspectionTemplate> templatesWhere(const QList<PostQuestions>& all, Predicate test)
{
    const RefList<DynamicInspectionTemplate> templates;
    for (const PostQuestions& each : all) {
        if (test(each))
            templates.append(each.questions);
    }
    return templates;
}

bool hasType(const PostQuestions& entry, const QString& templateType)
{
    return entry.questions->types().find([&](const auto& type) { return type->id() == templateType; }) != nullptr;
}

} // namespace

QDateTime WorkOrderSetup::localTime() const
{
    // The offset is added to the UTC time and the result still calls itself UTC. With -480
    // minutes, 20:00 UTC becomes 12:00 UTC, which is the wall clock at the location.
    return Clock::current().now().toUTC().addSecs(timezoneOffset * 60);
}

RefList<Priority> WorkOrderSetup::prioritiesOf(const QString& entityTypeID) const
{
    auto chosen = priorities;
    chosen.removeIf([&](const auto& priority) { return priority->entityTypeID() != entityTypeID; });
    return RefList<Priority>::from(chosen);
}

Ref<Priority> WorkOrderSetup::priority(const QString& entityTypeID, const QString& id) const
{
    return prioritiesOf(entityTypeID).find([&](const auto& priority) { return priority->id() == id; });
}

Ref<CustomMessageStatusType> WorkOrderSetup::status(const QString& originTypeID, int id) const
{
    // An origin without statuses gives an empty list here, and so a null result.
    return statusesByOrigin.value(originTypeID).find([&](const auto& status) { return status->id() == id; });
}

RefList<MessageType> WorkOrderSetup::messageTypesAt(const QString& locationID, bool forClient) const
{
    // A location entered with an empty list is offered nothing, whereas one with no entry has no
    // limit at all.
    const auto limit = messageTypeIDsByLocation.find(locationID);
    auto offered = messageTypes;
    offered.removeIf([&](const auto& type) {
        return (forClient && type->isInternal())
               || (limit != messageTypeIDsByLocation.end() && !limit->contains(type->id()));
    });
    return RefList<MessageType>::from(offered);
}

RefList<DynamicInspectionTemplate> WorkOrderSetup::questionsAt(const QString& locationID,
                                                               const QString& templateType) const
{
    return templatesWhere(postQuestions, [&](const PostQuestions& entry) {
        return entry.locationIDs.contains(locationID) && hasType(entry, templateType);
    });
}

RefList<DynamicInspectionTemplate> WorkOrderSetup::questionsFor(const QStringList& messageTypeIDs,
                                                                const QString& templateType) const
{
    return templatesWhere(postQuestions, [&](const PostQuestions& entry) {
        // One shared id is enough: an entry for 3 and 5 matches a request for 5 and 9. An empty
        // list on either side matches nothing.
        return std::ranges::find_first_of(entry.messageTypeIDs, messageTypeIDs) != entry.messageTypeIDs.end()
               && hasType(entry, templateType);
    });
}

RefList<DynamicInspectionTemplate> WorkOrderSetup::questionsWithIDs(const QStringList& templateIDs) const
{
    // The ids decide alone here; unlike in the other two lookups, the template's types do not
    // matter.
    return templatesWhere(postQuestions,
                          [&](const PostQuestions& entry) { return templateIDs.contains(entry.questions->id()); });
}

} // namespace vz::dev
