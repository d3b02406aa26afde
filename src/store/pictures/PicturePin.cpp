/*
 * Keeps one multiset entry per pin, shared by the pin's copies and removed with the last of them,
 * so a name counts as pinned while at least one entry remains.
 */
#include "store/pictures/PicturePin.h"

#include "store/pictures/PictureUtils.h"

#include <set>

namespace vz {
namespace {

std::multiset<QString>& pinnedNames()
{
    static std::multiset<QString> names;
    return names;
}

} // namespace

struct PicturePin::Entry {
    explicit Entry(const QString& fileName) : position(pinnedNames().insert(fileName)) {}
    // Erasing by name would also drop other pins of the same file.
    ~Entry() { pinnedNames().erase(position); }
    Q_DISABLE_COPY_MOVE(Entry)

    std::multiset<QString>::iterator position;
};

PicturePin::PicturePin(const QString& path) : m_entry(std::make_shared<Entry>(PictureUtils::fileNameOf(path))) {}

bool PicturePin::isPinned(const QString& fileName)
{
    return pinnedNames().contains(fileName);
}

} // namespace vz
