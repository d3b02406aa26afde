/*
 * Opens a menu from an anchor button and checks when the action of an entry runs, on a phone and
 * on a tablet. The actions append to `done`, so its content tells which ran, how often and in what
 * order.
 */
#include "ui/kit/menus/Menu.h"

#include "support/ui/TestWindow.h"
#include "ui/navigation/PopUp.h"

namespace vz::test {
namespace {

class MenuTest : public WindowFixture, public testing::WithParamInterface<FormFactor> {
protected:
    MenuTest() : WindowFixture(GetParam()) {}

    void open()
    {
        // The first entry has an action but no label, and the second a label but no action. No
        // test expects "hidden" in the results.
        showMenu(&ui.find("anchor"), {{{}, {&view, [this] { done << u"hidden"_s; }}},
                                      {u"Idle"_s},
                                      {u"Take"_s, {&view, [this] { done << u"take"_s; }}},
                                      {u"Delete"_s, {&view, [this] { done << u"delete"_s; }}, true}});
    }

    View& view = ui.load(uR"(Button { objectName: "anchor"; text: "Photo" })"_s);
    QStringList done;
};

TEST_P(MenuTest, RunsTheChosenEntryOnceAfterItHasClosed)
{
    open();
    EXPECT_EQ(ui.shows("Cancel"), GetParam() == FormFactor::Phone);
    // An entry without an action leaves the menu open, or the next tap would find no "Take".
    ui.tap("Idle");
    ui.holdAnimations();
    ui.tap("Take");
    // Catches the menu while it is still closing. A second request to close must neither run the
    // action early nor make it run twice.
    ui.stage().closeAllPopUps();
    EXPECT_TRUE(done.isEmpty());
    ui.holdAnimations(false);
    EXPECT_FALSE(ui.shows("Take"));
    EXPECT_EQ(done.join(u' '), u"take"_s);
}

TEST_P(MenuTest, APressOutsideClosesItWithoutAnAction)
{
    ui.usePointer(UiDriver::Pointer::Touch);
    open();
    EXPECT_TRUE(ui.shows("Delete"));
    ui.tapAt({340, 300});
    EXPECT_FALSE(ui.shows("Delete"));
    EXPECT_TRUE(done.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, MenuTest, testing::Values(FormFactor::Phone, FormFactor::Tablet));

} // namespace
} // namespace vz::test
