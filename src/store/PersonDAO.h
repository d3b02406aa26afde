#pragma once

#include "model/people/CurrentUser.h"
#include "store/BaseDAO.h"

namespace vz {

/// Remembers everyone who has signed in on this device, so that they can sign in without a connection. A credential is
/// the password's digest, and is stored encrypted.
class PersonDAO : public BaseDAO {
public:
    void saveUpdateUserInformation(const CurrentUser& user) const;
    bool isValidUser(const QString& userName, const QString& credential) const;
    /// Null unless both match a stored user.
    Ref<CurrentUser> loadUser(const QString& userName, const QString& credential) const;
};

} // namespace vz
