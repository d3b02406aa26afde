#pragma once

#include "ui/models/RowModel.h"
#include "ui/navigation/PopUp.h"

#include <QUrl>

namespace vz {

/// The desktop's stand-in for a phone's photo library: the pictures of one folder as thumbnails, the newest first.
/// One tap chooses: it closes with `commit` set and the picture's file URL as its data.
class PhotoLibrary : public vz::PopUp {
    Q_OBJECT
    QML_NAMED_ELEMENT(PhotoLibraryBase)
    Q_PROPERTY(vz::ListModel* photos READ photos CONSTANT)
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
public:
    using PopUp::PopUp;

    void showFolder(const QString& folder);
    QString folder() const { return m_folder; }
    ListModel* photos() { return &m_photos; }

    Q_INVOKABLE void choose(int index);

signals:
    void folderChanged();

private:
    struct Photo {
        QUrl file;
        QString name;
        bool operator==(const Photo&) const = default;
    };

    QString m_folder;
    RowModel<Photo> m_photos{{"file", &Photo::file}, {"name", &Photo::name}};
};

} // namespace vz
