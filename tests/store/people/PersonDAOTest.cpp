/*
 * Checks how PersonDAO keeps the signed-in user, key and value settings, persons and their contact
 * items. The fixture builds one complete user, and the sign-in tests save it and then try to get
 * it back with right and wrong credentials. The credential is an MD5 digest in hex, and that
 * digest, not the word behind it, is what must stay out of the files. The remaining tests cover
 * null and unknown keys and ids, which do not all give the same result.
 */
#include "store/PersonDAO.h"

#include "model/Constants.h"
#include "model/locations/ServiceLocation.h"
#include "model/people/PersonBase.h"
#include "platform/Digest.h"
#include "platform/storage/DurableFile.h"
#include "support/store/StoreFixture.h"

#include <QDirIterator>

namespace vz::test {
namespace {

class PersonDAOTest : public StoreFixture {
protected:
    // The members are initialised before this body runs, so it can use the credential although
    // that is declared further down.
    PersonDAOTest()
    {
        user.setPersonID(u"7"_s);
        user.setUserName(u"ann"_s);
        user.setPassword(credential);
        user.setName(make<Name>(u"Ann"_s, u"Lee"_s));
        user.setServiceProviderID(u"1"_s);
        user.setDivisionIDCSV(u"4,5"_s);
        user.setLevelIDCSV(u""_s);
        user.setPositionIDCSV(u"6"_s);
        user.setLastSynced(clock.now());
        // Role 4 is present but false, so a test can tell roles that are held from roles that are
        // merely listed.
        user.setRoles({{u"3"_s, true}, {u"4"_s, false}, {u"55"_s, true}});
    }

    // The using-declarations make these two members public, so that a test can call them directly.
    struct Dao : PersonDAO {
        using PersonDAO::loadContactItems;
        using PersonDAO::write;
    } dao;
    const QString credential = md5Hex(u"secret");
    CurrentUser user;
};

TEST_F(PersonDAOTest, AStoredUserSignsInAfterARestartWithTheRolesHeld)
{
    dao.saveUpdateUserInformation(user);
    // Nothing waits for the save here, so it has to survive the restart by itself.
    restartStore();

    EXPECT_TRUE(dao.isValidUser(u"ann"_s, credential));
    const auto loaded = dao.loadUser(u"ann"_s, credential);
    ASSERT_TRUE(loaded);
    // The client id was never set, so a field without a value has to come back that way too.
    for (const auto field : {u"personID", u"userName", u"password", u"serviceProviderID", u"clientID", u"divisionIDCSV",
                             u"levelIDCSV", u"positionIDCSV", u"lastSynced"})
        EXPECT_EQ(loaded->fieldValue(field), user.fieldValue(field));
    EXPECT_EQ(loaded->name()->getFirstLast(), u"Ann Lee"_s);
    EXPECT_EQ(loaded->roles().keys(), QStringList({u"3"_s, u"55"_s}));
}

// Neither another name, nor a wrong digest, nor the text found in the password column may sign in.
TEST_F(PersonDAOTest, NothingButTheCredentialSignsIn)
{
    dao.saveUpdateUserInformation(user);
    const auto sealed = query(u"SELECT password FROM userinformation"_s).scalar().to<QString>();
    EXPECT_FALSE(dao.isValidUser(u"bob"_s, credential));
    EXPECT_FALSE(dao.isValidUser(u"ann"_s, sealed));
    EXPECT_FALSE(dao.loadUser(u"ann"_s, md5Hex(u"guess")));

    // This text cannot be opened as a stored credential. If that failure were treated as an empty
    // password, the two empty credentials below would match it.
    executeSql(u"UPDATE userinformation SET password = 'sealed with a lost key'"_s);
    EXPECT_FALSE(dao.isValidUser(u"ann"_s, {}));
    EXPECT_FALSE(dao.loadUser(u"ann"_s, u""_s));
}

TEST_F(PersonDAOTest, NoFileContainsTheCredential)
{
    dao.saveUpdateUserInformation(user);
    dao.savePersistentData(Constants::PASSWORD, credential);
    waitForWrites();
    EXPECT_EQ(dao.loadPersistentData(Constants::PASSWORD), credential);

    QByteArray everything;
    for (QDirIterator files(device.dataFolder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        everything += readFile(files.next()).value();
    // Proves that the search can find stored text at all; without it the next check could pass on
    // unreadable files. SQLite puts neighbouring text columns side by side, hence no space between
    // the names.
    EXPECT_TRUE(everything.contains("AnnLee"));
    EXPECT_FALSE(everything.contains(credential.toUtf8()));
}

// Saving null is ignored and does not clear the key: after "true", "false" and null the value is
// "false", in a single row. Only an explicit removal makes it null again.
TEST_F(PersonDAOTest, AKeyHoldsItsLastStorableValueUntilItIsRemoved)
{
    const QString key = u"notifications"_s;
    for (const QString& value : {u"true"_s, u"false"_s, QString()})
        dao.savePersistentData(key, value);
    EXPECT_EQ(countRows(u"programpersistentdata"_s), 1);
    EXPECT_EQ(dao.loadPersistentData(key), u"false"_s);

    dao.removePersistentData(key);
    waitForWrites();
    EXPECT_TRUE(dao.loadPersistentData(key).isNull());
    EXPECT_TRUE(dao.loadPersistentData(Constants::PASSWORD).isNull());
}

// Of the three saves, the one with a null id is dropped, so two rows remain.
TEST_F(PersonDAOTest, PersonsNeedAnIdButNoName)
{
    const auto name = make<Name>(u"Bo"_s, u"Ray"_s);
    name->setDefaultLastNameFirst(true);
    dao.savePerson(PersonBase(u"1"_s, name));
    dao.savePerson(PersonBase(u"2"_s));
    dao.savePerson(PersonBase({}, name));

    EXPECT_EQ(countRows(u"person"_s), 2);
    // The last-name-first setting has to be stored with the name, or this would read "Bo Ray".
    EXPECT_EQ(dao.loadPerson(u"1"_s)->name()->toString(), u"Ray, Bo"_s);
    EXPECT_EQ(dao.loadPerson(u"2"_s)->id(), u"2"_s);
    // An unknown id gives an empty person, whereas a null id gives a null reference.
    EXPECT_TRUE(dao.loadPerson(u"3"_s)->id().isNull());
    EXPECT_FALSE(dao.loadPerson({}));
}

// The location and the person share the id 9 on purpose, so the items can be told apart only by
// the kind of owner.
TEST_F(PersonDAOTest, ContactItemsComeBackToTheirOwnerAlone)
{
    const auto address = Value(Object::create({{u"id"_s, 1},
                                               {u"primary"_s, true},
                                               {u"addressLine1"_s, u"1 Main St"_s},
                                               {u"addressLine2"_s, u"Floor 2"_s},
                                               {u"city"_s, u"Troy"_s},
                                               {u"stateText"_s, u"NY"_s},
                                               {u"postalCode"_s, u"01234"_s}}))
                             .to<Ref<Address>>();
    const auto phone = make<Phone>();
    phone->setId(u"2"_s);
    // The leading zeros here and in the postal code would be lost if the values were stored as
    // numbers.
    phone->setAreaCode(u"055"_s);
    phone->setNumber(u"0100"_s);
    const auto email = make<Email>();
    email->setId(u"3"_s);
    email->setEmailAddress(u"bo@site.example"_s);
    ServiceLocation location;
    location.setId(u"9"_s);
    // The second address is empty and must not be stored, which is why one address is expected
    // after loading.
    location.setAddresses({address, make<Address>()});
    PersonBase person(u"9"_s);
    person.setPhones({phone});
    person.setEmails({email});

    Batch batch;
    dao.saveEntityContactItems(batch, location);
    dao.saveEntityContactItems(batch, person);
    dao.write(std::move(batch));
    waitForWrites();
    // Loading goes into the objects that were saved, so it must replace their lists and not add to
    // them.
    dao.loadContactItems(location);
    dao.loadContactItems(person);

    ASSERT_EQ(location.addresses().size(), 1);
    EXPECT_EQ(location.primaryAddress()->fullAddress(), address->fullAddress());
    EXPECT_TRUE(location.phones().isEmpty() && person.addresses().isEmpty());
    EXPECT_EQ(person.phones().first()->fullNumber(), phone->fullNumber());
    EXPECT_EQ(person.emails().first()->emailAddress(), email->emailAddress());
}

} // namespace
} // namespace vz::test
