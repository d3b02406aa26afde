/*
 * Opens a photo library or a file dialog as a pop-up, and passes on the path it closes with while
 * remembering the folder for next time.
 */
#include "shell/pictures/FilePicker.h"

#include "platform/Literals.h"
#include "shell/pictures/PhotoLibrary.h"
#include "ui/navigation/Stage.h"

#include <QDir>
#include <QFileInfo>

namespace vz {

// Anything but an existing folder falls back to the home directory.
FileDialogPicker::FileDialogPicker(const QString& folder)
    : m_folder(QFileInfo(folder).isDir() ? QDir(folder).absolutePath() : QDir::homePath())
{}

void FileDialogPicker::pick(QQuickItem* owner, Kind kind, Callback<const QString&> answer)
{
    PopUp* dialog = nullptr;
    if (kind == Kind::Picture) {
        dialog = Stage::of(owner).create<PhotoLibrary>(u"PhotoLibrary"_s, owner,
                                                       [&](PhotoLibrary& library) { library.showFolder(m_folder); });
    } else {
        dialog = Stage::of(owner).create<PopUp>(u"FileDialogPopUp"_s, owner, [&](PopUp& created) {
            created.setProperty("folder", QUrl::fromLocalFile(m_folder));
        });
    }
    QObject::connect(dialog, &PopUp::closed, dialog, &QObject::deleteLater);
    // m_receiver is the context because the handler uses this: the connection ends with the
    // picker.
    QObject::connect(dialog, &PopUp::closed, &m_receiver, [this, answer](bool chosen, const QVariant& url) {
        const QString file = chosen ? url.toUrl().toLocalFile() : QString();
        // Choosing /photos/trip/a.jpg makes the next pick start in /photos/trip; cancelling keeps
        // the folder.
        if (chosen)
            m_folder = QFileInfo(file).absolutePath();
        answer(file);
    });
    dialog->open();
}

} // namespace vz
