/*
 * Determines who makes a request and what that person may see of sites, work orders and threads. A
 * Caller is made from an id, a position or a user name, and the expect methods compare it with the
 * other arguments; they return the Caller itself, so checks can be chained in front of the lookup.
 * Clients are limited to their own sites and do not get internal or hidden content, while provider
 * users are limited by division. What goes out is a copy, so leaving things out for one caller
 * does not alter the World.
 */
#include "devserver/world/Caller.h"

#include "devserver/Request.h"
#include "devserver/WireForm.h"
#include "model/workorders/InboxSettings.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace vz::dev {

namespace {

/// A record with the same fields, which shares what they hold.
template <typename R>
Ref<R> shallowCopy(const R& record, QStringView without = {})
{
    // Goes through the object form of the record, leaving out the field named by `without`.
    // Setters on the result do not affect the source, but changing a nested record in place would
    // show in both.
    return Value(objectOf(record, without)).to<Ref<R>>();
}

} // namespace

Caller::Caller(World& world, Person person) : m_world(world), m_person(std::move(person))
{
    // id() reads m_person, which is already set here; the parameter has been moved from and must
    // not be used any more.
    const auto account = std::ranges::find(world.accounts, id(), &Account::personID);
    // A person without an account gets a substitute that has no roles and covers the division of
    // the person's position, so that the check of sites still works.
    m_account =
        account != world.accounts.end() ? *account : Account{.divisionIDs = {m_person.position->division()->id()}};
}

Caller Caller::withID(World& world, const QString& personID)
{
    if (!world.people.contains(personID))
        throw BadRequest{u"the person is unknown"_s};
    return {world, world.people.value(personID)};
}

Caller Caller::atPosition(World& world, const QString& positionIDCSV)
{
    const QStringList positionIDs = positionIDCSV.split(u',');
    // Any one of the listed positions is enough, and the first person found in the map's order is
    // taken. Callers compare the result with another argument through expectSame.
    for (const Person& person : std::as_const(world.people)) {
        if (positionIDs.contains(person.position->id()))
            return {world, person};
    }
    throw BadRequest{u"the position is unknown"_s};
}

Caller Caller::named(World& world, const QString& userName)
{
    const Account* account = world.account(userName);
    // An unknown user name is passed on as an empty id, which leaves the error to withID.
    return withID(world, account ? account->personID : QString());
}

const Caller& Caller::expectClient(bool isClient) const
{
    // The parameter hides the method of the same name, hence this->.
    if (isClient != this->isClient())
        throw BadRequest{isClient ? u"the caller is no client user"_s : u"the caller is a client user"_s};
    return *this;
}

const Caller& Caller::expectSame(const Caller& other) const
{
    if (other.id() != id())
        throw BadRequest{u"the arguments name different persons"_s};
    return *this;
}

// A client user sees the sites of the same client. A provider user sees those whose division lies
// within the divisions of the account.
bool Caller::sees(const Site& site) const
{
    return isClient() ? site.location->clientId() == m_person.clientID
                      : m_world.isWithin(site.divisionID, m_account.divisionIDs);
}

bool Caller::sees(const WorkOrder& workOrder) const
{
    const Message& message = *workOrder.message;
    const auto site = m_world.sites.constFind(message.serviceLocationID());
    // A work order at an unknown site is visible to nobody. Beyond the site, clients do not see
    // internal messages, and the provider sees a work order only once it has been sent.
    return site != m_world.sites.cend() && sees(*site)
           && (isClient() ? !message.internalMessage() : message.sentToServiceProvider());
}

// The reference is to the World's own work order, so changes made through it last.
WorkOrder& Caller::workOrder(const QString& id) const
{
    WorkOrder& found = m_world.workOrder(id);
    if (!sees(found))
        throw Refusal{u"This work order is not for you."_s};
    return found;
}

QList<const WorkOrder*> Caller::workOrders(bool filed, const QString& sortCode) const
{
    const bool byLatest = sortCode == InboxSettings::SORT_LATEST_STR;
    if (!byLatest && sortCode != InboxSettings::SORT_INITIAL_STR)
        throw BadRequest{u"the sort code is unknown"_s};

    // Entry ids count up, and so tell apart what was written at the same moment.
    std::map<std::pair<qint64, int>, const WorkOrder*, std::greater<>> sorted;
    for (const WorkOrder& workOrder : std::as_const(m_world.workOrders)) {
        if (!sees(workOrder) || workOrder.isFiled(isClient()) != filed)
            continue;
        // Threads run from the newest entry to the oldest, so last() is the one that opened the
        // work order.
        const auto entry = byLatest ? latestEntryOf(workOrder) : workOrder.message->messageDetails().last();
        // The greater comparison puts the newest first; of entries 41 and 42 written in the same
        // millisecond, 42 comes first. A key that is already present would be dropped by the map,
        // so entry ids must be unique numbers across all work orders.
        sorted.insert({{entry->date().toMSecsSinceEpoch(), entry->id().toInt()}, &workOrder});
    }
    const auto values = std::views::values(sorted);
    return {values.begin(), values.end()};
}

Ref<Message> Caller::headerOf(const WorkOrder& workOrder) const
{
    // The thread is left out because it is delivered separately by threadOf, which filters it.
    auto header = shallowCopy(*workOrder.message, u"messageDetails");
    // Its newest entry that the caller may see: when, and by whom.
    const auto latest = latestEntryOf(workOrder);
    header->setLatestDetailDate(latest->date());
    header->setUpdatedBy(latest->authorName());
    header->setUpdatedByID(latest->authorID());
    // A status that clients may not see is cleared on the copy only; the stored message keeps it.
    if (const auto& status = header->currentCustomWOStatusType(); status && isClient() && !status->visibleToClient())
        header->setCurrentCustomWOStatusType({});
    return header;
}

RefList<MessageDetail> Caller::threadOf(const WorkOrder& workOrder) const
{
    const RefList<MessageDetail> thread;
    for (const auto& entry : workOrder.message->messageDetails()) {
        if (isClient() && entry->hidden())
            continue;
        auto files = entry->attachedFiles().value_or(KeyedList<Ref<FileBase>>());
        files.removeIf([&](const Ref<FileBase>& file) { return isClient() && file->isInternal(); });

        // The filtered lists are set on a copy, since setting them on the entry would delete the
        // internal files for the provider as well.
        const auto copy = shallowCopy(*entry);
        copy->setAttachedFiles(files);
        copy->setPredefinedTexts(visible(entry->predefinedTexts()));
        copy->setDynamicItems(visible(entry->dynamicItems()));
        thread.append(copy);
    }
    return thread;
}

Ref<MessageDetail> Caller::latestEntryOf(const WorkOrder& workOrder) const
{
    // Takes the first match, which is the newest because of the thread's order. Callers use the
    // result without testing for null, so a work order that a client can see needs at least one
    // entry that is not hidden.
    return workOrder.message->messageDetails().find([&](const auto& entry) { return !isClient() || !entry->hidden(); });
}

// The World has a single service provider, so the argument is only compared and not looked up.
void expectProvider(const World& world, const QString& serviceProviderID)
{
    if (serviceProviderID != world.serviceProviderID)
        throw BadRequest{u"the service provider is unknown"_s};
}

} // namespace vz::dev
