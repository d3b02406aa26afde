/*
 * Drives the forgotten-password form from the sign-in screen, checking when it stays open, what
 * reaches the server and how it is left. Refusals and lost connections must keep the name that was
 * typed.
 */
#include "support/app/AppFixture.h"

namespace vz::test {
namespace {

using testing::ElementsAre;

class ForgotPassword : public AppFixture {
protected:
    void ask(const QString& userName)
    {
        ui.type("userNameInput", userName);
        ui.tap("forgotPasswordLink");
        ui.tap("submitBtn");
    }
};

TEST_F(ForgotPassword, KeepsTheFormUntilTheMailIsSent)
{
    ask(u" nobody "_s);
    ui.waitFor(text("air.prompt.UsernameDoesNotMatchRecords"));
    EXPECT_EQ(ui.textOf("userNameInput"), u" nobody "_s);

    goOffline();
    // The line break submits the form, so no button is tapped here.
    ui.type("userNameInput", u"field\n"_s);
    ui.waitFor(text("air.error.ErrorConnectingToServer"));

    goOnline();
    // The name typed while offline is sent now, without its line break; the two failed tries leave
    // no entry.
    ui.tap("submitBtn");
    ui.waitFor("successGroup");
    EXPECT_FALSE(ui.shows("userNameInput"));
    EXPECT_THAT(server.world().passwordResets, ElementsAre(u"field"_s));

    ui.tap("backButton");
    EXPECT_TRUE(app().isShowing(routes::logIn));
}

TEST_F(ForgotPassword, AsksOnceAndEndsTheWaitWhenLeft)
{
    // The request is held, so the second tap falls into the wait and must not send another.
    server.arrange(u"forgotPassword"_s, {.kind = dev::Mishap::Hold, .times = dev::Mishap::always});
    ask({});
    ui.tap("submitBtn");
    ASSERT_TRUE(server.waitForHeld());
    EXPECT_EQ(ui.stage().openPopUps().size(), 1);

    ui.tap("cancelBtn");
    EXPECT_TRUE(ui.stage().openPopUps().isEmpty());
    EXPECT_EQ(server.requests(u"forgotPassword"_s).size(), 1);
}

} // namespace
} // namespace vz::test
