#include "shell/pictures/FilePicker.h"

#include "platform/Literals.h"
#include "shell/pictures/PicturePipeline.h"
#include "ui/navigation/PopUp.h"
#include "ui/navigation/Stage.h"
#include "ui/theme/Texts.h"

#include <QDir>
#include <QFileInfo>

namespace vz {
namespace {

QString pictureFilter()
{
    const QString patterns = "*."_L1 + PicturePipeline::pictureExtensions().join(" *."_L1);
    return u"%1 (%2 %3)"_s.arg(Texts::get(u"air.camera.Pictures"_s), patterns, patterns.toUpper());
}

} // namespace

FileDialogPicker::FileDialogPicker(const QString& folder)
    : m_folder(QFileInfo(folder).isDir() ? QDir(folder).absolutePath() : QDir::homePath())
{}

void FileDialogPicker::pick(QQuickItem* owner, Kind kind, Callback<const QString&> answer)
{
    auto* dialog = Stage::of(owner).create<PopUp>(u"FileDialogPopUp"_s, owner, [&](PopUp& created) {
        created.setProperty("folder", QUrl::fromLocalFile(m_folder));
        if (kind == Kind::Picture)
            created.setProperty("pictureFilter", pictureFilter());
    });
    QObject::connect(dialog, &PopUp::closed, dialog, &QObject::deleteLater);
    QObject::connect(dialog, &PopUp::closed, &m_receiver, [this, answer](bool chosen, const QVariant& url) {
        const QString file = chosen ? url.toUrl().toLocalFile() : QString();
        if (chosen)
            m_folder = QFileInfo(file).absolutePath();
        answer(file);
    });
    dialog->open();
}

} // namespace vz
