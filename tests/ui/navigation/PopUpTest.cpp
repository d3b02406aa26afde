#include "support/ui/TestWindow.h"
#include "ui/navigation/Callout.h"

#include <QSignalSpy>

namespace vz::test {
namespace {

class PopUpTest : public WindowFixture {
protected:
    View& view = ui.load(uR"(
        property int taps
        Button { objectName: "beneath"; text: "Beneath"; onClicked: ++view.taps }
        PopUp {
            id: dialog; objectName: "dialog"; panel: ok
            Button { id: ok; anchors.centerIn: parent; text: "OK"; onClicked: dialog.close(true, 7) }
        }
        PopUp { objectName: "notice"; modal: false; closesWithAll: false; backKey: PopUp.PassOn }
        Callout { objectName: "callout"; bodyHeight: 100 }
    )"_s);
    PopUp& dialog = *view.findChild<PopUp*>(u"dialog"_s);
    PopUp& notice = *view.findChild<PopUp*>(u"notice"_s);
    Callout& callout = *view.findChild<Callout*>();
};

TEST_F(PopUpTest, OpensOnceAndClosesWithItsResult)
{
    const QSignalSpy opened(&dialog, &PopUp::opened);
    const QSignalSpy closed(&dialog, &PopUp::closed);
    dialog.open();
    dialog.open();
    EXPECT_EQ(opened.size(), 0);

    ui.tap("OK");
    dialog.close();
    EXPECT_FALSE(ui.shows("OK"));
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(closed.size(), 1);
    EXPECT_TRUE(closed.first() == QVariantList({true, 7}));
}

TEST_F(PopUpTest, OnlyAModalOneKeepsTapsFromTheView)
{
    for (const auto pointer : {UiDriver::Pointer::Mouse, UiDriver::Pointer::Touch}) {
        ui.usePointer(pointer);
        view.setProperty("taps", 0);
        notice.open();
        dialog.open();
        EXPECT_THROW(ui.tap("beneath"), DriverError);
        ui.tapAt(ui.centreOf("beneath"));
        EXPECT_EQ(view.property("taps").toInt(), 0);

        ui.stage().closeAllPopUps();
        ui.tap("beneath");
        EXPECT_TRUE(notice.isOpen());
        EXPECT_EQ(view.property("taps").toInt(), 1);
    }
}

TEST_F(PopUpTest, WhoeverWaitsIsAnsweredHoweverItEnds)
{
    int answers = 0;
    const Callback<> count{&receiver, [&] { ++answers; }};
    const auto openAndWait = [&] {
        dialog.open();
        dialog.onceOpen(count);
        dialog.onceClosed(count);
    };

    dialog.onceClosed(count);
    EXPECT_EQ(answers, 1);

    openAndWait();
    dialog.close();
    openAndWait();
    EXPECT_EQ(answers, 3);

    ui.settle();
    dialog.onceOpen(count);
    EXPECT_EQ(answers, 5);

    ui.load({});
    EXPECT_EQ(answers, 6);
}

TEST_F(PopUpTest, TheBackKeyClosesTheTopmostThatWantsIt)
{
    const QSignalSpy exits(&ui.stage(), &Stage::exitRequested);
    dialog.open();
    notice.open();
    ui.back();
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_TRUE(notice.isOpen());
    EXPECT_EQ(exits.size(), 0);
}

TEST_F(PopUpTest, ACalloutPointsAtItsOwnerReportsToItAndClosesOnAPressOutside)
{
    struct Chosen {};
    bool heard = false;
    view.listen<Chosen>([&] { heard = true; });
    callout.open(&ui.find("beneath"));
    ui.settle();
    EXPECT_EQ(callout.bodyRect(), QRectF(8, 58, 320, 100));
    dispatchEvent(&callout, Chosen{});
    EXPECT_TRUE(heard);

    ui.tapAt({100, 100});
    EXPECT_TRUE(callout.isOpen());
    ui.tapAt({100, 400});
    EXPECT_FALSE(callout.isOpen());
}

using PopUpTypingTest = WindowFixture;

TEST_F(PopUpTypingTest, KeysReachNoFieldThatAModalOneCoversOrAClosedOneHolds)
{
    View& view = ui.load(uR"(
        property string stored
        TextInputField { objectName: "beneath" }
        PopUp { objectName: "notice"; modal: false }
        PopUp {
            objectName: "dialog"
            TextInputField { objectName: "inside"; y: 100; onEditingFinished: view.stored = text }
        }
    )"_s);
    ui.type("beneath", u"Lobby"_s);
    view.findChild<PopUp*>(u"notice"_s)->open();
    ui.pressKey(Qt::Key_Backspace);
    view.findChild<PopUp*>(u"dialog"_s)->open();
    ui.pressKey(Qt::Key_Backspace);
    EXPECT_EQ(ui.textOf("beneath"), u"Lobb"_s);

    ui.type("inside", u"Roof"_s);
    ui.stage().closeAllPopUps();
    EXPECT_EQ(view.property("stored").toString(), u"Roof"_s);
}

TEST(CalloutPlacement, TakesASideWithRoomAndStaysOnScreen)
{
    const auto body = [](QRectF anchor, QSizeF size) {
        return Callout::place(anchor, size, {1000, 600}, Callout::Side::Below).body;
    };
    EXPECT_EQ(body({480, 100, 40, 40}, {200, 100}), QRectF(400, 150, 200, 100));
    EXPECT_EQ(body({960, 540, 40, 40}, {200, 100}), QRectF(792, 430, 200, 100));
    EXPECT_EQ(body({0, 280, 40, 40}, {200, 400}), QRectF(50, 100, 200, 400));
    EXPECT_EQ(body({480, 200, 40, 40}, {2000, 900}), QRectF(8, 250, 984, 342));
}

} // namespace
} // namespace vz::test
