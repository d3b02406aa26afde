#pragma once

#include "platform/Ambient.h"
#include "shell/camera/Permission.h"

#include <QString>

namespace vz {

/// The photo library, and the plain way to pick a file. Its permission is that of the library.
class FilePicker : public Permission, public Ambient<FilePicker> {
public:
    enum class Kind { Picture, AnyFile };

    virtual bool hasPhotoLibrary() const { return true; }
    /// Answers with a path in the file system, or a null one when the user cancels.
    virtual void pick(QQuickItem* owner, Kind kind, Callback<const QString&> answer) = 0;
};

/// Picks a picture in a photo library of the folder's pictures, and any other file with the desktop's file dialog, or
/// Qt Quick's own where there is none.
class FileDialogPicker final : public FilePicker {
public:
    /// Both first show `folder` if that is one, and then the folder of the latest choice.
    explicit FileDialogPicker(const QString& folder = {});

    void pick(QQuickItem* owner, Kind kind, Callback<const QString&> answer) override;

private:
    QString m_folder;
    QObject m_receiver;
};

} // namespace vz
