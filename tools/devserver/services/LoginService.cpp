/*
 * Checks a name and a credential and answers with the user, two display flags and the hashes of
 * the locations in the user's divisions. A second call notes a password reset in the world.
 * Failures take different shapes: a refusal for an unknown name at login, an object with an error
 * flag for a wrong credential, and a plain text when a reset is asked for an unknown name.
 */
#include "devserver/Router.h"
#include "devserver/services/Services.h"
#include "devserver/world/World.h"
#include "model/ServerContract.h"
#include "model/people/CurrentUser.h"

#include <QSet>

namespace vz::dev {

namespace {

using Hashes = QList<Ref<SublocationSectionHash>>;

// Takes the list by value, so the removal works on a copy and the world keeps its full list.
Value hashesAt(const QSet<QString>& locationIDs, Hashes hashes)
{
    hashes.removeIf([&](const auto& hash) { return !locationIDs.contains(hash->serviceLocationID()); });
    return RefList<SublocationSectionHash>::from(hashes);
}

class LoginService {
public:
    explicit LoginService(World& world) : m_world(world) {}

    Value loginUser(const QString& userName, const QString& credential, const std::optional<QDateTime>& /*lastSynced*/,
                    const QString& /*spID*/)
    {
        // This has to come before authenticate(), which gives null for a wrong credential and
        // would otherwise hide the difference between the two failures.
        if (!m_world.account(userName))
            throw Refusal{u"User Not Found"_s};
        const Account* account = m_world.authenticate(userName, credential);
        if (!account)
            return Object::create({{u"error"_s, true}});

        QSet<QString> locationIDs;
        for (const auto& location : m_world.locationsOf(account->divisionIDs))
            locationIDs.insert(location->id());
        return Object::create({
            {u"user"_s, userOf(*account)},
            {u"disconnectFlag"_s, m_world.disconnectsServiceAndTrackingItemRatings},
            {u"showWOStatusInInboxFlag"_s, m_world.showsWorkOrderStatuses},
            {u"sublocationHashes"_s, hashesAt(locationIDs, m_world.sublocationHashes)},
            {u"sectionHashes"_s, hashesAt(locationIDs, m_world.sectionHashes)},
        });
    }

    Value forgotPassword(const QString& userName)
    {
        const Account* account = m_world.account(userName);
        if (!account)
            return u"invalid username"_s;
        // Stores the name as the account spells it, not as it was typed.
        m_world.passwordResets.append(account->userName);
        return u"success"_s;
    }

private:
    Ref<CurrentUser> userOf(const Account& account) const
    {
        // The account's person has to exist with a card and a position, since both are
        // dereferenced below.
        const Person person = m_world.people.value(account.personID);
        Map<bool> roles;
        // Only roles that the account has get an entry, with the value true; a role it lacks is
        // absent, not false.
        for (const QString& role : account.roles)
            roles.insert(role, true);

        auto user = make<CurrentUser>();
        user->setPersonID(account.personID);
        user->setName(person.card->name());
        user->setServiceProviderID(m_world.serviceProviderID);
        user->setClientID(person.clientID);
        // Divisions 4 and 7 become "4,7", the form that other services split again. The level and
        // the position hold one ID each.
        user->setDivisionIDCSV(account.divisionIDs.join(u','));
        user->setLevelIDCSV(person.position->positionType()->id());
        user->setPositionIDCSV(person.position->id());
        user->setUserName(account.userName);
        user->setRoles(roles);
        return user;
    }

    World& m_world;
};

} // namespace

void addLoginService(Router& router, World& world)
{
    const auto service = std::make_shared<LoginService>(world);
    router.addOperation(destinations::login, u"loginUser"_s, service, &LoginService::loginUser);
    router.addOperation(destinations::login, u"forgotPassword"_s, service, &LoginService::forgotPassword);
}

} // namespace vz::dev
