#pragma once

#include "model/people/ContactItems.h"
#include "platform/records/Record.h"

namespace vz {

/// An owner of contact items. Its primary item of a kind is the first that is marked so, or absent.
class Entity : public Record {
    VZ_RECORD(Entity, Record)
    VZ_FIELD(RefList<Address>, addresses, setAddresses)
    VZ_FIELD(RefList<Phone>, phones, setPhones)
    VZ_FIELD(RefList<Email>, emails, setEmails)

public:
    Ref<Address> primaryAddress() const;
    Ref<Phone> primaryPhone() const;
    Ref<Email> primaryEmail() const;
};

} // namespace vz
