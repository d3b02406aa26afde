/*
 * Covers signing in, being refused, staying signed in over restarts and activations, and signing
 * in offline with the stored user. The fixture types into the form and waits for either outcome,
 * while the demo server is told which faults to answer with or which account data to change.
 * Several tests depend on an earlier online sign-in, because that is what puts the user into the
 * store for later use without a connection.
 */
#include "model/Constants.h"
#include "model/people/CurrentUser.h"
#include "platform/Digest.h"
#include "platform/Settings.h"
#include "store/InspectionDAO.h"
#include "store/ServiceLocationDAO.h"
#include "support/UntrustedServer.h"
#include "support/app/AppFixture.h"
#include "support/store/TestStore.h"

#include <QDirIterator>

namespace vz::test {
namespace {

using dev::Mishap;

const QString loginUser = u"loginUser"_s;

class SignIn : public AppFixture {
protected:
    /// The error that the attempt ends with; none when it signs in.
    QString attempt(const QString& userName, const QString& password = demo::password)
    {
        ui.type("userNameInput", userName);
        ui.type("passwordInput", password);
        ui.tap("submitBtn");
        // Either outcome ends the wait. The pending writes are awaited as well, since a later
        // offline attempt or restart relies on what this one stored.
        ui.waitUntil([&] { return app().isLoggedIn() || ui.shows("loginErrorLabel"); });
        waitForWrites();
        EXPECT_TRUE(ui.stage().openPopUps().isEmpty());
        return app().isLoggedIn() ? QString() : ui.textOf("loginErrorLabel");
    }

    void logOut()
    {
        app().logOut();
        ui.tap("okButton");
        waitForWrites();
    }

    /// Returns once the re-validation has been dealt with, which replaces the user in any case.
    void activate()
    {
        emit device.activated();
        // The sign-in count or the name would not do here, as the same person may be signed in
        // again; the test is whether `currentUser()` gives another object.
        ui.waitUntil([before = appData().currentUser()] { return appData().currentUser() != before; });
        waitForWrites();
    }

    bool dataFolderHolds(const QString& secret) const
    {
        for (QDirIterator files(device.dataFolder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            QFile file(files.next());
            // A file that cannot be opened counts as holding the secret, so the search fails the
            // test rather than passing over it. The secret is looked for as UTF-8 bytes in each
            // file, subfolders included.
            if (!file.open(QIODevice::ReadOnly) || file.readAll().contains(secret.toUtf8()))
                return true;
        }
        return false;
    }
};

TEST_F(SignIn, TheDeviceInformationNamesAModelOnlyWhereTheDeviceHasOne)
{
    const QObject* logIn = nullptr;
    for (const View* view : app().navigator().findChildren<View*>()) {
        // The view is found by the property it declares; on views without it `property()` gives an
        // invalid value.
        if (view->property("deviceName").isValid())
            logIn = view;
    }
    ASSERT_TRUE(logIn);
    for (const QString& model : {u"Test phone"_s, QString()}) {
        // Changed while the view exists, so the property has to be worked out at each reading.
        // Without a model the comma must go too.
        device.deviceFacts.model = model;
        EXPECT_EQ(logIn->property("deviceName"), model.isEmpty() ? u"Test OS 1.0"_s : u"Test phone, Test OS 1.0"_s);
    }
}

TEST_F(SignIn, SendsTheTrimmedNameAndDigestOnceAndTakesUpTheAnswer)
{
    server.world().disconnectsServiceAndTrackingItemRatings = true;
    // Holding the answer keeps the sign-in under way while the password is submitted a second
    // time.
    server.arrange(loginUser, {.kind = Mishap::Hold});
    // The line break moves the focus on to the password; in the password field it submits.
    ui.type("userNameInput", u" field \n"_s);
    EXPECT_TRUE(ui.find("passwordInput").hasActiveFocus());
    ui.type("passwordInput", u" demo \n"_s);
    ui.type("passwordInput", u" demo \n"_s);
    ASSERT_TRUE(server.waitForHeld());
    ui.advance(1s);
    EXPECT_TRUE(ui.shows(text("air.prompt.SigningIn") + u"..."_s));

    server.release();
    waitForScreen(routes::serviceLocationList);
    ASSERT_EQ(server.requests(loginUser).size(), 1);
    // The name and password lose their surrounding spaces before the digest is formed. The third
    // argument is null because nobody has signed in before; a later activation sends the time of
    // the last sign-in there.
    EXPECT_EQ(server.requests(loginUser).first().arguments,
              (std::vector<Value>{u"field"_s, md5Hex(demo::password), nullptr, u"1"_s}));
    EXPECT_TRUE(appData().disconnectServiceAndTrackingItemRatings());

    waitForWrites();
    EXPECT_TRUE(ServiceLocationDAO().loadSectionHash(QString::number(demo::lobbyHash)));
    // Searched during the restart, after the writes have been awaited, so that the files are those
    // the application leaves behind.
    restart([&] { EXPECT_FALSE(dataFolderHolds(md5Hex(demo::password))); });
}

TEST_F(SignIn, SaysWhyItWasRefusedAndLetsTheUserTryAgain)
{
    const QString invalid = text("air.error.InvalidUserNamePassword");
    // A password of spaces is refused on the device, as the empty list of requests shows.
    EXPECT_EQ(attempt(u"field"_s, u"  "_s), invalid);
    EXPECT_TRUE(server.requests(loginUser).isEmpty());
    EXPECT_EQ(attempt(u"field"_s, u"wrong"_s), invalid);
    EXPECT_EQ(attempt(u"nobody"_s), invalid);

    server.world().account(u"dispatch")->roles.clear();
    EXPECT_EQ(attempt(u"dispatch"_s), text("air.error.InvalidPermissions"));

    // The text of a fault decides the message: a timeout is told as a lost connection, while
    // another fault is told as a wrong name or password. Each fault answers one request, so the
    // last attempt succeeds with nothing reset.
    server.arrange(loginUser, {.kind = Mishap::Fault, .faultText = u"Request Timed Out"_s});
    EXPECT_EQ(attempt(u"field"_s), text("air.error.ErrorConnectingToServer"));
    server.arrange(loginUser, {.kind = Mishap::Fault, .faultText = u"Out of memory"_s});
    EXPECT_EQ(attempt(u"field"_s), invalid);

    EXPECT_EQ(attempt(u"field"_s), QString());
}

TEST_F(SignIn, SaysWhenTheServersCertificateCannotBeVerified)
{
    const UntrustedServer untrusted;
    // The address is changed before the restart, so that the application starts with it. The
    // server object has to live until the attempt is over.
    Settings settings = Settings::current();
    settings.serverUrl = untrusted.url();
    Settings::setCurrent(settings);
    restart();

    EXPECT_EQ(attempt(u"field"_s), text("air.error.ServerCertificateNotVerified"));
}

TEST_F(SignIn, FallsBackOnTheStoredUserUnlessTheServerDisownsThem)
{
    signIn(demo::field);
    logOut();
    // "User Not Found" within a longer fault text is enough to rule out the stored user, although
    // the password would match.
    server.arrange(loginUser, {.kind = Mishap::Fault, .faultText = u"Login: User Not Found here"_s});
    EXPECT_EQ(attempt(u"field"_s), text("air.error.InvalidUserNamePassword"));

    goOffline();
    // Offline, the manager fails because only the field user has signed in on this device. A wrong
    // password gives the same message, and the right one opens the stored user.
    EXPECT_EQ(attempt(u"manager"_s), text("air.error.ErrorConnectingToServer"));
    EXPECT_EQ(attempt(u"field"_s, u"wrong"_s), text("air.error.ErrorConnectingToServer"));
    EXPECT_EQ(attempt(u"field"_s), QString());
    EXPECT_TRUE(app().isShowing(routes::serviceLocationList));
}

TEST_F(SignIn, LastsOverARestartWithoutAConnectionHoweverTheNameWasSpelled)
{
    // Signed in with a capital letter, the user must still be found in the store when the
    // activation runs offline.
    ASSERT_EQ(attempt(u"Field"_s), QString());
    goOffline();
    restart();
    ASSERT_TRUE(app().isShowing(routes::serviceLocationList));

    activate();
    ASSERT_TRUE(app().isLoggedIn());
    EXPECT_EQ(appData().currentUser()->personID(), demo::field.personID);

    logOut();
    // Logging out has to last over a restart as well, or the stored user would be signed in again.
    restart();
    EXPECT_TRUE(app().isShowing(routes::logIn));
}

TEST_F(SignIn, EndsAtAnActivationOnceTheRolesOrThePasswordHaveChanged)
{
    signIn(demo::field);
    const QDateTime signedIn = clock.now();
    // Five seconds part the sign-in from the activation, so the time sent can be told to be that
    // of the former.
    ui.advance(5s);
    activate();
    EXPECT_TRUE(app().isLoggedIn());
    EXPECT_EQ(server.requests(loginUser).last().arguments[2].to<QDateTime>(), signedIn);

    // A role added on the server ends the session even though the password still matches.
    server.world().account(u"field")->roles.append(Constants::ROLE_ID_WORKORDER_FILECLOSE);
    activate();
    EXPECT_EQ(ui.textOf("loginErrorLabel"), text("air.error.UserInformationChanged"));

    goOffline();
    signIn(demo::field);
    // The refused activation has nevertheless stored the new roles, as this sign-in runs offline
    // and can only read them from the device.
    EXPECT_TRUE(appData().currentUser()->hasFileCloseRole());

    goOnline();
    server.world().account(u"field")->credential = md5Hex(u"another");
    activate();
    EXPECT_EQ(ui.textOf("loginErrorLabel"), text("air.error.InvalidUserNamePassword"));
}

TEST_F(SignIn, IsAskedForAgainSoThatLegacyInspectionsAreConverted)
{
    signIn(demo::field);
    storeLocations();
    // Written by SQL to get rows as an older store holds them. Both name inspection 1 and location
    // 103, which is what makes the inspection count as a saved one of that location.
    TestStore::executeSql(
        u"INSERT INTO inspection (inspectionid, serviceLocationID, inspectedByID) VALUES (1, 103, 12);"
        "INSERT INTO servicelocationUnfinishedInspections VALUES (103, 1)"_s);
    ASSERT_EQ(InspectionDAO().getLegacyInspectionCount(), 1);

    // The user was signed in and would normally stay so over a restart; the legacy inspection
    // brings up the log-in screen instead.
    restart();
    EXPECT_TRUE(app().isShowing(routes::logIn));
    // Nobody signs in during this test, so the count has to fall to zero from the restart alone.
    ui.waitUntil([] { return InspectionDAO().getLegacyInspectionCount() == 0; });
    EXPECT_TRUE(ui.stage().openPopUps().isEmpty());
}

TEST_F(SignIn, TheBackKeyClosesTheApplication)
{
    ui.back();
    EXPECT_FALSE(ui.stage().isVisible());
}

} // namespace
} // namespace vz::test
