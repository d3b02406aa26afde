/*
 * Takes pictures of the scanner, the camera, the photo library and the page for an inspection's
 * picture. What the camera sees and what the library holds is swapped between steps, while the
 * scene calls the same entry points as before.
 */
#include "devserver/data/CameraPictures.h"
#include "model/templates/InspectionDetail.h"
#include "platform/Settings.h"
#include "screenshots/Scene.h"
#include "shell/pictures/CameraImageView.h"
#include "shell/scanning/BarcodeScannerUtil.h"
#include "support/app/RunningApp.h"
#include "ui/theme/Texts.h"

namespace vz::test {
namespace {

const AppScene cameraOverlay(u"CameraOverlay"_s, [](RunningApp& running, Studio& studio) {
    const auto scan = [&](const QString& state) {
        BarcodeScannerUtil::scanBarcode(app().navigator().activeView(), {});
        studio.shoot(running.ui, state);
    };
    scan(u"unavailable"_s);
    running.cameraSeesPhoto();
    scan({});

    // The folder is deleted when this object goes, so it is declared before the camera and the
    // picker that use it and outlives both.
    const QTemporaryDir folder;
    demo::writeCameraPictures(folder.path(), Settings::current().webDomain);
    // Nothing refers to the camera by name later. It takes effect by existing, so it must stay in
    // scope for the pictures below.
    PictureCamera camera(folder.path());
    scan(u"folder"_s);
    FileSelectionUtil::takePicture(app().navigator().activeView(), {});
    studio.shoot(running.ui, u"photo"_s);
    running.ui.back();

    FileDialogPicker picker(folder.path());
    FileSelectionUtil::browseCameraRoll(app().navigator().activeView(), {});
    running.ui.waitFor("badge-qr.png");
    studio.shoot(running.ui, u"library"_s);
    running.ui.back();

    const QTemporaryDir emptyFolder;
    FileDialogPicker emptyLibrary(emptyFolder.path());
    FileSelectionUtil::browseCameraRoll(app().navigator().activeView(), {});
    studio.shoot(running.ui, u"library-empty"_s);
});

const AppScene cameraImage(u"CameraImageView"_s, [](RunningApp& running, Studio& studio) {
    // A new InspectionDetail has no picture yet, which gives the first state.
    running.open(routes::cameraImage({make<InspectionDetail>()}));
    studio.shoot(running.ui, u"missing"_s);

    // The choice is laid ready before the menu asks for a photo.
    running.userPicks({running.photoFile()});
    running.ui.tap("menuButton");
    running.ui.tap(Texts::get(u"air.prompt.SelectPhoto"_s));
    studio.shoot(running.ui);
    running.ui.tap("menuButton");
    studio.shoot(running.ui, u"menu"_s);
});

} // namespace
} // namespace vz::test
