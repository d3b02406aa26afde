/*
 * Stores a user in two tables, userinformation and person, and finds one again by user name and
 * credential. The credential is sealed before it is written, so it cannot be matched in SQL: the
 * rows of a user name are fetched first, then unsealed and compared here. isValidUser and loadUser
 * share that comparison and so accept the same credentials.
 */
#include "store/PersonDAO.h"

#include "platform/storage/ProtectedStorage.h"

namespace vz {
namespace {

QString rolesCSVOf(const Map<bool>& roles)
{
    return roles.keys(true).join(u',');
}

Map<bool> rolesOf(const QString& rolesCSV)
{
    Map<bool> roles;
    // Splitting an empty text would otherwise give one empty part, and with it a role with an
    // empty id.
    for (const QString& id : rolesCSV.split(u',', Qt::SkipEmptyParts))
        roles.insert(id, true);
    return roles;
}

Row rowWithCredential(const SQLResult& users, const QString& credential)
{
    // Several rows may share a user name, so each is tried and the first match wins. Without a
    // match the result is an empty Row, which tests as false.
    for (const Row& row : users) {
        // What cannot be unsealed is absent, which must not pass for an absent or empty credential.
        const QString stored = ProtectedStorage::current().unseal(row.text("password"));
        if (!stored.isEmpty() && stored == credential)
            return row;
    }
    return {};
}

} // namespace

void PersonDAO::saveUpdateUserInformation(const CurrentUser& user) const
{
    Batch batch;
    batch.add(uR"(INSERT OR REPLACE INTO userinformation
                      (personid, userName, password, serviceproviderid, clientid, divisionIDCSV, levelIDCSV,
                       positionIDCSV, lastSynced, rolesCSV)
                  VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"_s,
              {user.personID(), user.userName(), ProtectedStorage::current().seal(user.password()),
               user.serviceProviderID(), user.clientID(), user.divisionIDCSV(), user.levelIDCSV(), user.positionIDCSV(),
               user.lastSynced(), rolesCSVOf(user.roles())});
    // Replacing a person row drops the old one whole, so a column not listed here, such as
    // middlename, falls back to its default.
    batch.add(uR"(INSERT OR REPLACE INTO person (personid, firstname, lastname, defaultlastnamefirst)
                  VALUES (?, ?, ?, FALSE))"_s,
              {user.personID(), user.firstName(), user.lastName()});
    write(std::move(batch));
}

bool PersonDAO::isValidUser(const QString& userName, const QString& credential) const
{
    const SQLResult users = read(u"SELECT password FROM userinformation WHERE userName = ?"_s, {userName});
    return bool(rowWithCredential(users, credential));
}

Ref<CurrentUser> PersonDAO::loadUser(const QString& userName, const QString& credential) const
{
    const SQLResult users =
        read(u"SELECT * FROM person JOIN userinformation USING (personid) WHERE userName = ?"_s, {userName});
    const Row row = rowWithCredential(users, credential);
    auto user = row.record<CurrentUser>();
    if (user) {
        // The row holds the sealed password. The user must carry the plain one, because
        // saveUpdateUserInformation seals whatever password() returns and would otherwise seal it
        // twice.
        user->setPassword(credential);
        user->setName(make<Name>(row.text("firstname"), row.text("lastname")));
        user->setRoles(rolesOf(row.text("rolesCSV")));
    }
    return user;
}

} // namespace vz
