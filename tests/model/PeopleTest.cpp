/*
 * Checks the texts and links that are made from contact data, how a downloaded location picks its
 * primary contacts, and which role ids grant which right. The contact tests set fields on a record
 * and compare what it derives from them. They run in the fixture, whose device decides which map
 * service a link leads to. The role tests give a user a map from role id to a flag and then ask
 * for the rights.
 */
#include "model/locations/ServiceLocation.h"
#include "model/people/CurrentUser.h"
#include "support/Fixture.h"

namespace vz::test {
namespace {

using testing::ElementsAre;
using Contacts = Fixture;

Ref<Address> address(const QString& street, const QString& city, const QString& state, const QString& postalCode)
{
    auto address = make<Address>();
    address->setAddressLine1(street);
    address->setCity(city);
    address->setStateText(state);
    address->setPostalCode(postalCode);
    return address;
}

TEST_F(Contacts, AnAddressSeparatesOnlyThePartsThatItHas)
{
    // The line break after the street stays even when there is no street, but the comma and the
    // space appear only where there are parts to separate.
    EXPECT_EQ(address(u"12 Main St"_s, u"Dover"_s, u"IL"_s, u"627"_s)->fullAddress(), u"12 Main St\nDover, IL 627"_s);
    EXPECT_EQ(address({}, u"Dover"_s, {}, u"627"_s)->fullAddress(), u"\nDover, 627"_s);
    EXPECT_EQ(address({}, u"Dover"_s, u""_s, {})->fullAddress(), u"\nDover"_s);
    EXPECT_EQ(address({}, {}, {}, {})->fullAddress(), u"\n"_s);
}

TEST_F(Contacts, TheMapLinkCarriesTheWholeAddressToTheDevicesMapService)
{
    // Left as they are, & and # would end the query early and + would be read as a space, so each
    // is percent-encoded. The plus signs in the expected link are the spaces of the address.
    const auto place = address(u"A&B + Co"_s, u"Québec"_s, u"QC"_s, {});
    place->setAddressLine2(u"#4"_s);
    EXPECT_EQ(place->addressURL().toEncoded(), "https://maps.example/maps?q=A%26B+%2B+Co+%234+Qu%C3%A9bec,+QC");

    // The same address leads to another host once the device describes itself as an iPhone, so the
    // link must not be kept from the first call.
    device.deviceFacts.osDescription = u"iPhone OS 17"_s;
    EXPECT_EQ(place->addressURL().host(), u"iphone-maps.example"_s);
}

TEST_F(Contacts, PhoneAndMailLinksCannotBeCutOrExtendedByTheirText)
{
    Phone phone;
    phone.setNumber(u"123 4567#2"_s);
    EXPECT_EQ(phone.fullNumber(), u"123 4567#2"_s);
    phone.setAreaCode(u"+1 555"_s);
    EXPECT_EQ(phone.fullNumber(), u"+1 555-123 4567#2"_s);
    // The link drops the spaces and the dash of the readable number but keeps the leading plus.
    // The # is encoded, as it would otherwise start a fragment and cut the number short.
    EXPECT_EQ(phone.phoneURL().toEncoded(), "tel:+15551234567%232");

    Email email;
    // Unencoded, the ? would start the header fields of the mail link and bcc=eve would add a
    // recipient.
    email.setEmailAddress(u"ann@a.example?bcc=eve"_s);
    EXPECT_EQ(email.emailURL().toEncoded(), "mailto:ann@a.example%3Fbcc%3Deve");
}

TEST_F(Contacts, ADownloadedLocationHasItsFirstPrimaryItemAndItsTemplateTypes)
{
    // Phones 2 and 3 are both primary, and the first of them wins. The numeric id of the record is
    // read back as text.
    const auto phone = [](int id, bool primary) { return Object::create({{u"id"_s, id}, {u"primary"_s, primary}}); };
    const Value answer = Object::create({
        {u"phones"_s, List<Value>{phone(1, false), phone(2, true), phone(3, true)}},
        {u"inspectionTemplateTypeIDs"_s, u"4,7,"_s},
    });

    const auto location = answer.to<Ref<ServiceLocation>>();
    EXPECT_EQ(location->primaryPhone()->id(), u"2"_s);
    EXPECT_EQ(location->primaryAddress(), nullptr);
    // The trailing comma yields a third, empty id, whereas a wholly empty text below gives a null
    // list and not a list with one empty id.
    EXPECT_THAT(location->inspectionTemplateTypeIDList().toQList(), ElementsAre(u"4"_s, u"7"_s, u""_s));

    location->setInspectionTemplateTypeIDs(u""_s);
    EXPECT_TRUE(location->inspectionTemplateTypeIDList().isNull());
}

TEST(Roles, TheRightToEditWorkOrdersDependsOnTheKindOfUser)
{
    // Role 113 gives a user without a client id only the right to view, but a user with one both
    // rights. Role 4 gives a client user neither. A role that is listed as false counts as not
    // held.
    const struct {
        QString clientID;
        Map<bool> roles;
        bool mayView, mayEdit;
    } cases[] = {
        {{}, {}, false, false},
        {{}, {{u"3"_s, true}, {u"4"_s, true}}, true, true},
        {{}, {{u"3"_s, false}, {u"4"_s, false}}, false, false},
        {{}, {{u"113"_s, true}}, true, false},
        {u"8"_s, {{u"4"_s, true}}, false, false},
        {u"8"_s, {{u"113"_s, true}}, true, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        CurrentUser user;
        user.setClientID(each.clientID);
        user.setRoles(each.roles);
        EXPECT_EQ(user.hasWorkOrderViewRole(), each.mayView);
        EXPECT_EQ(user.hasWorkOrderEditRole(), each.mayEdit);
    }
}

TEST(Roles, EachRightIsHeldThroughItsOwnRoleIDsAndOnlyWhenTheyAreTrue)
{
    using Right = bool (CurrentUser::*)() const;
    // Each row must list every id that grants the right to a user without a client id, because all
    // ids of the table are tried against all rows.
    const struct {
        Right right;
        QStringList ids;
    } rights[] = {
        {&CurrentUser::hasInspectionEditRole, {u"55"_s}},
        {&CurrentUser::hasAdvancedInspectionsRole, {u"121"_s}},
        {&CurrentUser::hasAverageInspectionScoresRole, {u"305"_s}},
        {&CurrentUser::hasTimeTrackingRole, {u"324"_s}},
        {&CurrentUser::hasMessageModuleViewRole, {u"29"_s}},
        {&CurrentUser::hasWorkOrderViewRole, {u"3"_s, u"113"_s}},
        {&CurrentUser::hasClientSendMessageToSPRole, {u"23"_s}},
        {&CurrentUser::hasWorkOrderEditRole, {u"4"_s}},
        {&CurrentUser::hasFileCloseRole, {u"91"_s}},
        {&CurrentUser::hasCanEditCustomWOStatusRole, {u"115"_s}},
        {&CurrentUser::hasWOGeneralRole, {u"80"_s, u"81"_s, u"82"_s}},
        {&CurrentUser::hasWOGeneralEditRole, {u"81"_s}},
        {&CurrentUser::hasWODueDateEditRole, {u"122"_s, u"130"_s}},
        {&CurrentUser::hasWODueDateViewRole, {u"133"_s, u"122"_s, u"129"_s, u"130"_s}},
        {&CurrentUser::hasWOCustomViewRole, {u"65"_s, u"66"_s, u"72"_s}},
        {&CurrentUser::hasWOCustomEditRole, {u"66"_s}},
    };
    QStringList roleIDs{u"49"_s}; // which grants none of them
    for (const auto& each : rights)
        roleIDs += each.ids;
    // Some ids stand in several rows, such as 122, and need to be tried only once.
    roleIDs.removeDuplicates();

    for (const QString& roleID : roleIDs) {
        // Each user holds a single role, so no right can be owed to another one. The comparison
        // works both ways: a listed id must grant the right and any other must not.
        CurrentUser holder;
        holder.setRoles({{roleID, true}});
        CurrentUser refused;
        refused.setRoles({{roleID, false}});
        for (const auto& each : rights) {
            SCOPED_TRACE(u"role %1, right %2"_s.arg(roleID).arg(&each - rights).toStdString());
            EXPECT_EQ((holder.*each.right)(), each.ids.contains(roleID));
            EXPECT_FALSE((refused.*each.right)());
            EXPECT_FALSE((CurrentUser().*each.right)());
        }
    }
}

} // namespace
} // namespace vz::test
