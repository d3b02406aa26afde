#pragma once

#include <QString>

#include <memory>

namespace vz {

/// While it or a copy of it lives, no purge deletes this picture: for a file that is in use without a row, such as a
/// signature being uploaded or an attachment being composed. Make it in the same event that saves the file.
class PicturePin {
public:
    PicturePin() = default;
    explicit PicturePin(const QString& path);

    static bool isPinned(const QString& fileName);

private:
    struct Entry;

    std::shared_ptr<const Entry> m_entry;
};

} // namespace vz
