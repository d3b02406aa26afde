#pragma once

#include "platform/Callback.h"
#include "platform/extensions/DropboxFileInfo.h"
#include "shell/pictures/FileSelectionEvent.h"

class QQuickItem;

/// How a view, or any item in one, obtains a picture or a file. The view stays alive meanwhile, and each request is
/// answered through its own callback, so let that carry what the picture is for:
///
///     FileSelectionUtil::takePicture(this, {this, [this, detail](const FileSelectionEvent& event) { … }});
///
/// A picture arrives upright, at most 700 pixels long, and stored as a JPEG file. Asking for what the device does not
/// offer does nothing.
namespace vz::FileSelectionUtil {

using Answer = Callback<const FileSelectionEvent&>;

/// What to tell the user of a picture that failed to arrive, or nothing: a cancel, and a refused permission, which
/// has been explained already, need no word.
QString failureText(const FileSelectionEvent& event);

// What to offer in a menu. All are cheap.
bool canTakePicture();
bool canBrowseCameraRoll();
bool canSelectDropboxFile();

void takePicture(QQuickItem* view, Answer answer);
void browseCameraRoll(QQuickItem* view, Answer answer);
/// Works on every device. Android's chooser answers once for each file, and stores those that are pictures.
void selectFile(QQuickItem* view, Answer answer);
/// `answer` hears only of a cancel or a failure.
void selectDropboxFile(Callback<const Ref<DropboxFileInfo>&> selected, Answer answer = {});
/// Takes the invoke URL by which the chooser returns on iOS, and answers the latest selectDropboxFile() with its file.
void parseIOSDropboxData(const QString& url);

} // namespace vz::FileSelectionUtil
