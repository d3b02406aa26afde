/*
 * Opens the application's dialogs, menu, busy indicator and toast one after another over the same
 * view, and takes a picture of each. The scene registers itself during static initialization, and
 * the tool then plays it once for each form factor.
 */
#include "screenshots/Scene.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/kit/menus/Menu.h"
#include "ui/theme/IconText.h"

namespace vz::test {
namespace {

const Scene dialogs(u"Dialogs"_s, [](Studio& studio) {
    TestWindow ui(studio.device, studio.clock, studio.formFactor);
    View& view = ui.load(uR"(
        actionBar: ActionBar { title: "Dialogs"; actions: ActionButton { objectName: "camera"; glyph: IconText.camera; text: "Camera" } }
        SimpleMobileDialog {
            objectName: "information"; title: "Floor care"
            LabelledField { label: "Frequency"; value: "Every weekday" }
            LabelledField { label: "Description"; value: "Sweep and damp-mop all hard floors, including the stairs." }
        }
    )"_s);
    // Closing the pop-ups after each picture keeps one state from covering the next. The state
    // becomes part of the file name, as in Dialogs-error.png.
    const auto shoot = [&](const QString& state) {
        studio.shoot(ui, state);
        ui.stage().closeAllPopUps();
    };

    showError(&view, u"The server could not be reached. Check your connection and try again."_s);
    shoot(u"error"_s);
    confirm(&view,
            {.icon = IconText::trash,
             .title = u"Delete inspection"_s,
             .message = u"It has not been uploaded, and cannot be brought back."_s,
             .okLabel = u"Delete"_s,
             .warns = true},
            {});
    shoot(u"confirmation"_s);
    // The lookup goes by the objectName given in the QML above, so the two must stay the same.
    view.findChild<PopUp*>(u"information"_s)->open();
    shoot(u"information"_s);
    showMenu(&ui.find("camera"), {{u"Take a photo"_s}, {u"Choose a picture"_s}, {u"Delete"_s, {}, true}});
    shoot(u"menu"_s);
    // It needs a name: a temporary would be destroyed before the picture is taken.
    const BusyWait wait(&view);
    ui.advance(std::chrono::seconds(1));
    shoot(u"busy"_s);
    showToast(&view, u"Your message was sent."_s);
    shoot(u"toast"_s);
});

} // namespace
} // namespace vz::test
