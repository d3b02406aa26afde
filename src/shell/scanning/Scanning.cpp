/*
 * Scans a code with the camera and hands its decoded text to the caller. An authorized camera
 * leads straight to the overlay, and one that may still be asked for goes through the permission
 * request first. Frames flow from the overlay to the finder, a found text closes the overlay, and
 * its closing gives the answer.
 */
#include "shell/camera/CameraOverlay.h"
#include "shell/scanning/BarcodeScannerUtil.h"
#include "shell/scanning/CodeFinder.h"

namespace vz::BarcodeScannerUtil {
namespace {

using Answer = Callback<const BarcodeScannedEvent&>;
using Status = Permission::Status;

CallbackScope latestRequest;

void startScan(QQuickItem* caller, const Answer& answer)
{
    CameraOverlay& overlay = CameraOverlay::show(caller, CameraOverlay::Purpose::Scan);
    // The overlay is the finder's parent and the context of the `found` connection, so neither
    // outlasts it.
    auto* finder = new CodeFinder(&overlay);
    QObject::connect(&overlay, &CameraOverlay::frameShown, finder, &CodeFinder::examine);
    QObject::connect(finder, &CodeFinder::found, &overlay,
                     [&overlay](const QString& text) { overlay.close(true, text); });
    // Closing without a code gives no answer, nor does a `caller` that has been destroyed
    // meanwhile.
    QObject::connect(&overlay, &PopUp::closed, caller, [answer](bool found, const QVariant& text) {
        if (found)
            answer({decode(text.toString())});
    });
}

void askForCamera(QQuickItem* caller, const Answer& answer)
{
    const Callback<Status> proceed(caller, [caller, answer](Status status) {
        if (status == Status::Authorized)
            startScan(caller, answer);
        else if (Permission::isRefusal(status))
            Permission::explain(caller);
    });
    Camera::current().request(latestRequest.bind<Status>(proceed));
}

} // namespace

void scanBarcode(QQuickItem* caller, Answer answer)
{
    latestRequest.cancel();
    if (!Camera::current().isSupported())
        return;

    const Status status = Camera::current().status();
    if (status == Status::Authorized)
        startScan(caller, answer);
    else if (status == Status::NotDetermined || status == Status::ShouldExplain)
        askForCamera(caller, answer);
    else
        Permission::explain(caller);
}

} // namespace vz::BarcodeScannerUtil
