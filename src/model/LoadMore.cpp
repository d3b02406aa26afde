/*
 * Builds the row's text and date once, at construction; later clock changes don't move it.
 */
#include "model/LoadMore.h"

#include "model/VZResourceManager.h"
#include "platform/device/Clock.h"

namespace vz {

VZ_DEFINE_RECORD(LoadMore)

LoadMore::LoadMore()
    : m_loadMoreText(VZResourceManager::getString(u"air.prompt.LoadMore"_s) + "..."_L1),
      m_date(Clock::current().now().addYears(-1000))
{}

} // namespace vz
