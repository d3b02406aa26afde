/*
 * Drives the sign-off tab through taps, strokes and typing, then compares what the inspection
 * model holds: signature path text, sprites, names and the password digest. The fixture opens an
 * inspection and its sign-off tab before a test body runs. A signature is drawn between a tap on
 * its checkbox and a tap on the OK or back button, so the model is read after the pad has closed.
 * Tests that need stored state go through resume(), which restarts, reopens the inspection and
 * taps the tab again, in that order.
 */
#include "InspectionFixture.h"

#include <QPointingDevice>
#include <QQuickWindow>

namespace vz::test {
namespace {

class SignoffTest : public InspectionFixture {
protected:
    SignoffTest()
    {
        begin(demo::quarryRoad);
        ui.tap("signoffTab");
    }

    void resume()
    {
        restart();
        reopen();
        ui.tap("signoffTab");
    }
};

TEST_F(SignoffTest, StrokesAreStoredAsSegmentsAndNoneCrossesTheOutside)
{
    ui.usePointer(UiDriver::Pointer::Touch);
    ui.tap("cSignatureCheckbox");
    const QQuickItem& pad = ui.find("signaturePad");
    ASSERT_GT(pad.width(), ui.stage().width());
    // The text starts with the pad's size, then gives M start L end for a segment, with a trailing
    // space. Three points make two segments, so 11 20 appears both as an end and as the next
    // start.
    const QString first = u"%1 %2 M 10 20 L 11 20 M 11 20 L 11 21 "_s.arg(pad.width()).arg(pad.height());
    draw(ui, {{10, 20}, {11, 20}, {11, 21}});
    ui.back();
    EXPECT_EQ(inspection->clientSignaturePaths(), first);
    EXPECT_TRUE(isChecked("cSignatureCheckbox"));
    EXPECT_FALSE(isChecked("iSignatureCheckbox"));

    resume();
    ui.tap("cSignatureCheckbox");
    // The stroke leaves over the top edge at x 50, runs outside to x 70 and comes back in. Just
    // the last part lies on the pad, cut at y 0, which gives M 70 0 L 70 1. With the two segments
    // from before the restart the sprite has three lines.
    draw(ui, {{50, 0}, {50, -5}, {70, -5}, {70, 1}});
    ui.tap("okButton");
    EXPECT_EQ(inspection->clientSignaturePaths(), first + "M 70 0 L 70 1 ");
    EXPECT_EQ(inspection->clientSignatureSprite->lines.size(), 3);
}

TEST_F(SignoffTest, AStrokeOfAPenIsKept)
{
    // The events carry a pointer to this device, so it is static to outlive them.
    static const QPointingDevice pen("pen", 7, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                                     QInputDevice::Capability::Position, 1, 1);
    ui.tap("cSignatureCheckbox");
    const QQuickItem& pad = ui.find("signaturePad");
    const auto send = [&pad](QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF position = pad.mapToScene(point);
        QMouseEvent event(type, position, position, pad.window()->mapToGlobal(position), button, held, {}, &pen);
        QCoreApplication::sendEvent(pad.window(), &event);
    };
    send(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
    // A move names no button of its own but still reports the left one as held. The release is the
    // reverse.
    send(QEvent::MouseMove, {40, 30}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {40, 30}, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(pad.property("hasSignature").toBool());
    ui.tap("okButton");
    EXPECT_TRUE(inspection->clientSignaturePaths().endsWith("M 10 20 L 40 30 "));
}

TEST_F(SignoffTest, ATapOrAnErasedDrawingIsNoSignature)
{
    ui.tap("iSignatureCheckbox");
    // A tap has no second point and so makes no segment. The path must then be null, which QString
    // tells apart from empty.
    ui.tap("signaturePad");
    ui.tap("okButton");
    EXPECT_TRUE(inspection->verivezevSignaturePaths().isNull());

    ui.tap("iSignatureCheckbox");
    draw(ui, {{10, 20}, {15, 22}});
    ui.tap("eraseButton");
    ui.tap("okButton");
    EXPECT_TRUE(inspection->verivezevSignaturePaths().isNull());
    EXPECT_FALSE(inspection->verivezevSignatureSprite);
    EXPECT_FALSE(isChecked("iSignatureCheckbox"));
}

TEST_F(SignoffTest, ASignatureFromAnotherScreenIsContinuedInItsOwnUnits)
{
    ui.tap("cSignatureCheckbox");
    // The stored signature claims a pad of half the width and height. New points are scaled to
    // that size, so 100 40 becomes 50 20 and 101 becomes 50.5, and the size at the front stays as
    // it was.
    const QSizeF half = ui.find("signaturePad").size() / 2;
    const QString earlier = u"%1 %2 M 1 2 L 3 4 "_s.arg(half.width()).arg(half.height());
    inspection->setClientSignaturePaths(earlier);
    resume();
    ui.tap("cSignatureCheckbox");
    draw(ui, {{100, 40}, {101, 40}});
    EXPECT_EQ(inspection->clientSignaturePaths(), earlier + "M 50 20 L 50.5 20 ");
}

TEST_F(SignoffTest, ReturnLeadsThroughTheFieldsAndThePasswordChangesOnlyWhenEdited)
{
    const QString digest = "fe01ce2a7fbac8fafaed7c982a04e229";
    // A newline acts as Return and moves on to the next field, so one text fills four fields. The
    // fourth Return takes the focus out of the password.
    ui.type("firstName", "Elena\nMarsh\nclient\ndemo\n");
    EXPECT_EQ(inspection->signoffName()->lastName(), "Marsh");
    EXPECT_EQ(inspection->signoffUserName(), "client");
    EXPECT_EQ(inspection->signoffPassword(), digest);
    EXPECT_FALSE(ui.find("passwordInput").hasActiveFocus());

    resume();
    // The second Return passes through the password field without an edit, which must leave the
    // digest alone. Typing a character and deleting it does count as an edit.
    ui.type("usernameInput", "requester\n\n");
    EXPECT_EQ(inspection->signoffPassword(), digest);
    ui.type("passwordInput", "x");
    ui.pressKey(Qt::Key_Backspace);
    EXPECT_EQ(inspection->signoffPassword(), "");
}

} // namespace
} // namespace vz::test
