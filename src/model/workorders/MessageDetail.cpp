/*
 * Chooses the author text of a thread entry by its author type.
 */
#include "model/workorders/MessageDetail.h"

#include "model/Constants.h"
#include "model/VZResourceManager.h"

namespace vz {

VZ_DEFINE_RECORD(MessageDetail)

QString MessageDetail::getAuthor() const
{
    // Such an entry is named by place and position, as in "Lobby/Cleaner", and not by authorName.
    if (m_authorType == Constants::MESSAGE_DETAIL_AUTHOR_TYPE_JOB_SCHEDULE)
        return m_authorServiceLocation + u'/' + m_authorPositionType;
    if (m_authorType == Constants::MESSAGE_DETAIL_AUTHOR_TYPE_ANONYMOUS_SURVEY)
        return VZResourceManager::getString(u"prompt.Anonymous"_s);
    // Every other type shows the name as stored.
    return m_authorName;
}

} // namespace vz
