/*
 * Turns a view's request into one FileSelectionEvent or more, drawn from the camera, a picker or a
 * chooser. The camera, the photo library and selectFile() wrap the caller's callback in
 * reporting(), and the first two also pass whenPermitted() before anything opens. Bytes of a
 * picture go on to importPicture(), which gives the final answer later, while cancels, failures
 * and other files are answered here. The choosers are shared instances, so awaitChoice() rewires
 * their signals for each request.
 */
#include "shell/pictures/FileSelectionUtil.h"

#include "platform/Literals.h"
#include "platform/extensions/DropboxChooserInterface.h"
#include "platform/extensions/FileChooserInterface.h"
#include "shell/DERurederar.h"
#include "shell/NotStoredTexts.h"
#include "shell/camera/CameraOverlay.h"
#include "shell/pictures/FilePicker.h"
#include "shell/pictures/PictureImport.h"
#include "shell/pictures/PicturePipeline.h"
#include "ui/kit/ColorUtils.h"
#include "ui/theme/Texts.h"

#include <QFileInfo>

namespace vz::FileSelectionUtil {
namespace {

using enum FileSelectionEvent::Type;

/// Every answer first gives the status bar back its usual look.
Answer reporting(QQuickItem* view, Answer answer)
{
    // The bar is restored before the caller's callback runs, so whatever that callback does to the
    // bar stands. An answer for several files restores it once for each.
    return {view, [answer](const FileSelectionEvent& event) {
                app().refreshStatusBar();
                answer(event);
            }};
}

// With permission already given, `proceed` runs before this returns; otherwise it waits for the
// user's decision. After a refusal the failure is handed to the explanation as its callback,
// instead of being reported at once.
void whenPermitted(Permission& permission, QQuickItem* view, const Answer& report, std::function<void()> proceed)
{
    if (permission.status() == Permission::Status::Authorized) {
        proceed();
        return;
    }
    // Neither `notStored` nor `isUnreadable` is set, so failureText() has no words for this
    // failure.
    const auto fail = [report] { report({SELECTION_FAILED}); };
    permission.request({view, [=](Permission::Status status) {
                            if (status == Permission::Status::Authorized)
                                proceed();
                            else if (Permission::isRefusal(status))
                                Permission::explain(view, {view, fail});
                            else
                                fail();
                        }});
}

void showCamera(QQuickItem* view, const Answer& report)
{
    CameraOverlay* overlay = &CameraOverlay::show(view, CameraOverlay::Purpose::Photo);
    // With `view` as the context, the connection ends with the view. The overlay's status is read
    // while it emits closed(), to tell a camera that failed from a user who backed out.
    QObject::connect(overlay, &PopUp::closed, view, [=](bool taken, const QVariant& photo) {
        if (taken)
            importPicture(
                view, [bytes = photo.toByteArray()] { return bytes; }, report);
        else
            report({overlay->status() == CameraOverlay::Status::Failed ? SELECTION_FAILED : SELECTION_CANCELLED});
    });
}

void importPictureFile(QQuickItem* view, const QString& file, const Answer& report)
{
    // The file is read when importPicture() calls the function in the background, not here. A file
    // that cannot be read gives empty bytes, which end as an event with `isUnreadable` set.
    importPicture(
        view, [file] { return PicturePipeline::bytesOf(file); }, report);
}

void pickFile(QQuickItem* view, FilePicker::Kind kind, const Answer& report)
{
    FilePicker::current().pick(
        view, kind,
        {view, [=](const QString& file) {
             if (file.isNull())
                 report({SELECTION_CANCELLED});
             else if (kind == FilePicker::Kind::Picture)
                 importPictureFile(view, file, report);
             else
                 report({FILE_SELECTION_COMPLETE, QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded), file});
         }});
}

/// Hands the next answer of `chooser` to `selected` or `report`, and to no earlier request.
template <typename Chooser, typename Selected>
void awaitChoice(Chooser& chooser, Selected selected, const Answer& report)
{
    // Disconnecting comes before the handler, so that a new request made inside the handler keeps
    // its own connections. It also drops the other two signals, so one request hears one signal at
    // most.
    const auto once = [&chooser](auto handler) {
        return [&chooser, handler](const auto&... answer) {
            chooser.disconnect(&chooser);
            handler(answer...);
        };
    };
    // The chooser is the receiver of its own connections, which lets this one call remove them
    // all. An earlier request that still waits is dropped without an answer.
    chooser.disconnect(&chooser);
    QObject::connect(&chooser, &Chooser::selected, &chooser, once(selected));
    QObject::connect(&chooser, &Chooser::cancelled, &chooser, once([report] { report({SELECTION_CANCELLED}); }));
    QObject::connect(&chooser, &Chooser::failed, &chooser,
                     once([report](const QString&) { report({SELECTION_FAILED}); }));
}

void browseWithChooser(QQuickItem* view, const Answer& report)
{
    // Each file is answered on its own. For "a.jpg" and "b.pdf" the PDF is reported within this
    // loop, while the JPEG is answered once its import has finished.
    const auto takeFiles = [view, report](const QStringList& files) {
        for (const QString& file : files) {
            if (PicturePipeline::isPictureName(QFileInfo(file).fileName()))
                importPictureFile(view, file, report);
            else
                report({FILE_SELECTION_COMPLETE, file, file});
        }
    };
    const auto colorText = [](const char* name) {
        // The mask leaves the lower 24 bits, red, green and blue; the text supplies its own opaque
        // alpha, FF, in front.
        return ("#FF"_L1 + ColorUtils::intToHex(app().stage().themeColor(name).rgb() & 0xFFFFFF)).toUpper();
    };
    auto& chooser = FileChooserInterface::getInstance();
    // The signals are connected before browse(), so that an answer given during that call is not
    // missed.
    awaitChoice(chooser, Callback<const QStringList&>(view, takeFiles), report);
    chooser.browse(colorText("chrome"), colorText("chromeText"));
}

} // namespace

QString failureText(const FileSelectionEvent& event)
{
    // A storage fault takes precedence over an unreadable picture. A cancel sets neither, and so
    // gives a null text.
    if (event.notStored)
        return pictureNotStoredText(*event.notStored);
    return event.isUnreadable ? Texts::get(u"air.error.PictureUnreadable"_s) : QString();
}

bool canTakePicture()
{
    return Camera::current().isSupported();
}

bool canBrowseCameraRoll()
{
    return FilePicker::current().hasPhotoLibrary();
}

bool canSelectDropboxFile()
{
    return DropboxChooserInterface::isSupported();
}

void takePicture(QQuickItem* view, Answer answer)
{
    if (!canTakePicture())
        return;
    const Answer report = reporting(view, std::move(answer));
    whenPermitted(Camera::current(), view, report, [=] { showCamera(view, report); });
}

void browseCameraRoll(QQuickItem* view, Answer answer)
{
    if (!canBrowseCameraRoll())
        return;
    // This stands after the check above, because only an answer restores the bar and an early
    // return gives none.
    if (!app().isTablet())
        app().refreshStatusBar(false);
    const Answer report = reporting(view, std::move(answer));
    whenPermitted(FilePicker::current(), view, report, [=] { pickFile(view, FilePicker::Kind::Picture, report); });
}

void selectFile(QQuickItem* view, Answer answer)
{
    const Answer report = reporting(view, std::move(answer));
    if (FileChooserInterface::isSupported())
        browseWithChooser(view, report);
    else
        pickFile(view, FilePicker::Kind::AnyFile, report);
}

void selectDropboxFile(Callback<const Ref<DropboxFileInfo>&> selected, Answer answer)
{
    if (!canSelectDropboxFile())
        return;
    auto& chooser = DropboxChooserInterface::getInstance();
    // `answer` is passed on without reporting(), so this request leaves the status bar alone.
    awaitChoice(chooser, std::move(selected), answer);
    chooser.browse();
}

void parseIOSDropboxData(const QString& url)
{
    // Emitting the shared chooser's own signal runs the handler that awaitChoice() connected,
    // which then disconnects itself. A URL that yields no file leaves the request waiting.
    if (const auto file = DropboxChooserInterface::fileOfInvokeUrl(url))
        emit DropboxChooserInterface::getInstance().selected(file);
}

} // namespace vz::FileSelectionUtil
