#pragma once

#include "devserver/Request.h"

#include <QDir>

namespace vz::dev {

/// Writes each request into a folder as `0007-loginUser.json`, and the files that came with it beside that.
/// Credentials are left out. The numbers go on from those already in the folder.
class Recorder {
public:
    explicit Recorder(const QDir& folder);

    /// Warns of a file that cannot be written.
    void record(const Request& request);

private:
    QDir m_folder;
    int m_count = 0;
};

} // namespace vz::dev
