/*
 * Saves and loads persons, and the addresses, phones and emails that belong to persons or service
 * locations. One pair of templates serves both kinds of owner and all three kinds of item by
 * building table and column names from the two; the BaseDAO methods just pick the owner's kind.
 * Saving contact items adds to the caller's Batch and takes effect when that is written, while
 * loading reads at once and replaces the entity's three lists.
 */
#include "model/locations/ServiceLocation.h"
#include "model/people/PersonBase.h"
#include "store/BaseDAO.h"
#include "store/sql/Database.h"

namespace vz {
namespace {

/// The link tables of an owner are named for its kind: "personphone" has "personid" and "phoneid".
struct Owner {
    // Becomes part of the SQL text instead of being bound, so it must be a fixed literal from this
    // code and not outside data. The id, in contrast, is bound.
    QLatin1StringView kind;
    QString id;
};

// The overloads of addItem store the item itself; saveItems picks one by the item's type and adds
// the link to the owner.
void addItem(Batch& batch, const Address& address)
{
    batch.add(uR"(INSERT OR REPLACE INTO address
                      (addressid, addressLine, addressLine2, city, state, postalCode, countryCode, primaryaddress)
                  VALUES (?, ?, ?, ?, ?, ?, ?, ?))"_s,
              {address.id(), address.addressLine1(), address.addressLine2(), address.city(), address.stateText(),
               address.postalCode(), address.countryCode(), address.primary()});
}

void addItem(Batch& batch, const Phone& phone)
{
    batch.add(uR"(INSERT OR REPLACE INTO phone
                      (phoneid, number, extension, areacode, postalcountrycode, countrycallingcode, primaryphone)
                  VALUES (?, ?, ?, ?, ?, ?, ?))"_s,
              {phone.id(), phone.number(), phone.extension(), phone.areaCode(), phone.postalCountryCode(),
               phone.countryCallingCode(), phone.primary()});
}

void addItem(Batch& batch, const Email& email)
{
    batch.add(u"INSERT OR REPLACE INTO email (emailid, emailaddress, primaryemail) VALUES (?, ?, ?)"_s,
              {email.id(), email.emailAddress(), email.primary()});
}

template <typename Item>
void saveItems(Batch& batch, const Owner& owner, QLatin1StringView table, const RefList<Item>& items)
{
    // An empty list adds nothing to the batch, so links stored earlier stay as they are.
    if (items.all().size() == 0)
        return;
    // For a person's phones this becomes INSERT OR REPLACE INTO personphone (personid, phoneid).
    // The reference is used while addItem adds more statements to the same batch, so it has to
    // stay valid as the batch grows.
    auto& links = batch.addRepeated(u"INSERT OR REPLACE INTO %1%2 (%1id, %2id) VALUES (?, ?)"_s.arg(owner.kind, table));
    for (const auto& item : items.all()) {
        // Without an id an item could be neither linked nor found again, so it is skipped and the
        // rest are still saved.
        if (!item->id().isEmpty()) {
            addItem(batch, *item);
            links.addRow({owner.id, item->id()});
        }
    }
}

void saveAllItems(Batch& batch, const Owner& owner, const Entity& entity)
{
    saveItems(batch, owner, "address"_L1, entity.addresses());
    saveItems(batch, owner, "phone"_L1, entity.phones());
    saveItems(batch, owner, "email"_L1, entity.emails());
}

template <typename Item>
RefList<Item> loadItems(const Owner& owner, QLatin1StringView table, QLatin1StringView columns)
{
    // For a service location's emails this reads emailid AS id and primaryemail AS "primary" from
    // email JOIN servicelocationemail USING (emailid), where servicelocationid is the owner's id.
    // The quotes are needed because PRIMARY is an SQL keyword. The columns argument also goes into
    // the text unbound.
    const QString sql = uR"(SELECT %2id AS id, primary%2 AS "primary", %3
                            FROM %2 JOIN %1%2 USING (%2id) WHERE %1id = ?)"_s.arg(owner.kind, table, columns);
    return Database::current().read(sql, {owner.id}).records<Item>();
}

void loadAllItems(const Owner& owner, Entity& entity)
{
    // The aliases undo the differences between column and model names: addItem writes
    // addressLine1() to addressLine and stateText() to state.
    entity.setAddresses(loadItems<Address>(
        owner, "address"_L1,
        "addressLine AS addressLine1, addressLine2, city, state AS stateText, postalCode, countryCode"_L1));
    entity.setPhones(
        loadItems<Phone>(owner, "phone"_L1, "number, extension, areacode, postalcountrycode, countrycallingcode"_L1));
    entity.setEmails(loadItems<Email>(owner, "email"_L1, "emailaddress"_L1));
}

} // namespace

void BaseDAO::savePerson(const PersonBase& person) const
{
    Batch batch;
    savePerson(batch, person);
    write(std::move(batch));
}

void BaseDAO::savePerson(Batch& batch, const PersonBase& person) const
{
    // Nothing could ever find a row without an id, and it would stop the clean-up of contact items.
    if (person.id().isEmpty())
        return;
    // A person without a name is still saved, with the values of a default Name, so that name can
    // be used below without a null check.
    const Ref<Name> name = person.name() ? person.name() : make<Name>();
    batch.add(uR"(INSERT OR REPLACE INTO person (personid, firstname, middlename, lastname, defaultlastnamefirst)
                  VALUES (?, ?, ?, ?, ?))"_s,
              {person.id(), name->firstName(), name->middleName(), name->lastName(), name->defaultLastNameFirst()});
}

Ref<PersonBase> BaseDAO::loadPerson(const QString& personID) const
{
    // Null comes back for a null id alone. An id that has no row still gives a PersonBase, so a
    // caller cannot use null to detect an unknown person.
    if (personID.isNull())
        return nullptr;
    const Row row = read(u"SELECT * FROM person WHERE personid = ?"_s, {personID}).first();
    return make<PersonBase>(row.text("personid"), row.record<Name>());
}

void BaseDAO::saveEntityContactItems(Batch& batch, const PersonBase& owner) const
{
    // Saves the contact items but not the owner's own row, which savePerson adds separately.
    saveAllItems(batch, {"person"_L1, owner.id()}, owner);
}

void BaseDAO::saveEntityContactItems(Batch& batch, const ServiceLocation& owner) const
{
    saveAllItems(batch, {"servicelocation"_L1, owner.id()}, owner);
}

void BaseDAO::loadContactItems(PersonBase& owner) const
{
    loadAllItems({"person"_L1, owner.id()}, owner);
}

void BaseDAO::loadContactItems(ServiceLocation& owner) const
{
    loadAllItems({"servicelocation"_L1, owner.id()}, owner);
}

} // namespace vz
