#pragma once

#include "platform/records/Record.h"

namespace vz {

/// A file chosen with the Dropbox chooser, as a post sends it.
class DropboxFileInfo : public Record {
    VZ_RECORD(DropboxFileInfo, Record)
    VZ_FIELD(QString, name, setName)
    VZ_FIELD(int, size, setSize)
    VZ_FIELD(QString, url, setUrl)
    VZ_FIELD(QString, thumbnail, setThumbnail)
    VZ_FIELD(QString, icon, setIcon)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(bool, isInternal, setIsInternal)

public:
    DropboxFileInfo() = default;
    /// Keeps the link of the large icon in place of the small one's.
    DropboxFileInfo(QString name, double size, QString url, QString thumbnail, QString icon);
};

} // namespace vz
