/*
 * Signs in with the demo accounts and checks the user, roles and section codes that come back,
 * then tries password resets and malformed calls. The resets recorded in the server's world show
 * whether a call really took effect, and the recorded rejections show whether it was refused for
 * its form.
 */
#include "ServerTest.h"
#include "model/people/CurrentUser.h"

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Login = ServerTest;

TEST_F(Login, EachAccountHasTheRolesOfItsJob)
{
    struct Case {
        demo::User user;
        bool inspects, hasWorkOrders, hasReports, isClient;
    };
    // Reports are checked through the time tracking role, and being a client through the message
    // module view role and the client ID. The requester is a client without the work order role,
    // so the two do not depend on each other.
    for (const Case& expected : {Case{demo::manager, true, true, true, false},
                                 {demo::field, true, false, false, false},
                                 {demo::dispatch, false, true, false, false},
                                 {demo::client, false, true, false, true},
                                 {demo::requester, false, false, false, true}}) {
        SCOPED_TRACE(qPrintable(expected.user.userName));
        const auto user = signIn(expected.user.userName).result[u"user"].to<Ref<CurrentUser>>();
        ASSERT_TRUE(user);
        EXPECT_EQ(user->personID(), expected.user.personID);
        EXPECT_EQ(user->hasInspectionEditRole(), expected.inspects);
        EXPECT_EQ(user->hasWorkOrderEditRole(), expected.hasWorkOrders);
        EXPECT_EQ(user->hasTimeTrackingRole(), expected.hasReports);
        EXPECT_EQ(user->hasMessageModuleViewRole(), expected.isClient);
        EXPECT_EQ(user->clientID(), expected.isClient ? demo::meridian.id : QString());
        // The password must not come back with the signed-in user.
        EXPECT_TRUE(user->password().isNull());
    }
}

TEST_F(Login, RefusesAWrongPasswordAndAnUnknownUser)
{
    // A wrong password is an ordinary result with an error flag and no user, whereas an unknown
    // name raises a fault. Callers have to handle both forms.
    const Value refused = signIn(demo::field.userName, u"Demo"_s).result;
    EXPECT_TRUE(refused[u"error"].to<bool>());
    EXPECT_TRUE(refused[u"user"].isNull());
    EXPECT_EQ(signIn(u"nobody"_s).fault, u"User Not Found"_s);
}

TEST_F(Login, DeliversTheCodesOfTheUsersOwnLocations)
{
    const auto hashes = signIn(demo::field.userName).result[u"sectionHashes"].to<RefList<SublocationSectionHash>>();
    const auto lobby = hashes.find([](const auto& hash) { return hash->hashID() == demo::lobbyHash; });
    ASSERT_TRUE(lobby);
    // The extra parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((QStringList{lobby->serviceLocationID(), lobby->sublocationID(), lobby->sectionID()}),
                ElementsAre(demo::harborPoint.id, demo::groundFloor.id, demo::lobby.id));
    EXPECT_FALSE(hashes.find([](const auto& hash) { return hash->serviceLocationID() == demo::lakeside.id; }));
}

TEST_F(Login, ResetsOnlyAKnownUsersPassword)
{
    EXPECT_EQ(call(destinations::login, u"forgotPassword"_s, {u""_s}).result, u"invalid username"_s);
    EXPECT_EQ(call(destinations::login, u"forgotPassword"_s, {u"Field"_s}).result, u"success"_s);
    // "Field" was sent, yet the reset is recorded under the account's own spelling, and the empty
    // name left no entry.
    EXPECT_THAT(server.world().passwordResets, ElementsAre(demo::field.userName));
}

TEST_F(Login, RejectsACallWithWrongArgumentsOrDestination)
{
    const auto faultOf = [this](const QString& destination, std::vector<Value> arguments) {
        return call(destination, u"forgotPassword"_s, std::move(arguments)).fault.toStdString();
    };
    EXPECT_THAT(faultOf(destinations::login, {}), HasSubstr("0 arguments were sent, 1 expected"));
    EXPECT_THAT(faultOf(destinations::login, {12}), HasSubstr("argument 1 has the wrong type"));
    // Null does not pass for a text, and the message counts arguments from 1.
    EXPECT_THAT(faultOf(destinations::login, {nullptr}), HasSubstr("argument 1 has the wrong type"));
    EXPECT_THAT(faultOf(destinations::message, {u"field"_s}), HasSubstr("no such operation"));
    // All four calls were refused before the operation ran, so each left a rejection and none a
    // reset.
    EXPECT_EQ(server.takeRejections().size(), 4);
    EXPECT_TRUE(server.world().passwordResets.isEmpty());
}

} // namespace
} // namespace vz::test
