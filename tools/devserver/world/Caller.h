#pragma once

#include "devserver/world/World.h"

namespace vz::dev {

/// The person on whose behalf work orders are read or changed, and what that person may see of them.
class Caller {
public:
    /// All throw a BadRequest when there is no such person.
    static Caller withID(World& world, const QString& personID);
    static Caller atPosition(World& world, const QString& positionIDCSV);
    static Caller named(World& world, const QString& userName);

    const Person& person() const { return m_person; }
    const QString& id() const { return m_person.card->id(); }
    bool isClient() const { return !m_person.clientID.isEmpty(); }
    bool hasRole(const QString& roleID) const { return m_account.roles.contains(roleID); }

    /// These throw a BadRequest when a call says something else about its caller.
    const Caller& expectClient(bool isClient) const;
    const Caller& expectSame(const Caller& other) const;

    bool sees(const Site& site) const;
    /// The staff do not see what has not been sent to them, and a client nothing that is internal.
    bool sees(const WorkOrder& workOrder) const;
    /// Throws a Refusal unless the caller sees it.
    WorkOrder& workOrder(const QString& id) const;
    /// What the caller's side has filed, or what it has not; newest first by the date that `sortCode` names.
    QList<const WorkOrder*> workOrders(bool filed, const QString& sortCode) const;

    /// Of a work order that the caller sees: its record without the thread, and the thread.
    Ref<Message> headerOf(const WorkOrder& workOrder) const;
    RefList<MessageDetail> threadOf(const WorkOrder& workOrder) const;
    Ref<MessageDetail> latestEntryOf(const WorkOrder& workOrder) const;

    /// Leaves out the internal ones for a client.
    template <typename R>
    RefList<R> visible(const RefList<R>& records) const
    {
        auto kept = records.toQList();
        kept.removeIf([&](const auto& record) { return isClient() && record->isInternal(); });
        return RefList<R>::from(kept);
    }

private:
    Caller(World& world, Person person);

    World& m_world;
    Person m_person;
    Account m_account; ///< For somebody who has none, it names just their division.
};

/// Throws a BadRequest for any id but the world's.
void expectProvider(const World& world, const QString& serviceProviderID);

} // namespace vz::dev
