#include "platform/extensions/DropboxFileInfo.h"

#include <algorithm>
#include <limits>

namespace vz {

VZ_DEFINE_RECORD(DropboxFileInfo)

DropboxFileInfo::DropboxFileInfo(QString name, double size, QString url, QString thumbnail, QString icon)
    : m_name(std::move(name)), m_size(size > 0 ? int(std::min<double>(size, std::numeric_limits<int>::max())) : 0),
      m_url(std::move(url)), m_thumbnail(std::move(thumbnail)), m_icon(std::move(icon))
{
    constexpr auto smallIcons = "icons64"_L1;
    if (const auto index = m_icon.indexOf(smallIcons); index >= 0)
        m_icon.replace(index, smallIcons.size(), u"icons128"_s);
}

} // namespace vz
