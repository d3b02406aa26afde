/*
 * Decides whether a work order is overdue and assembles the bundle for its page.
 */
#include "model/workorders/Message.h"

#include "platform/device/Clock.h"

namespace vz {

VZ_DEFINE_RECORD(Message)
VZ_DEFINE_RECORD(MessageBundle)

bool Message::overDue() const
{
    // The due date holds local clock time in UTC fields, so the current time is shifted likewise:
    // at 15:00 UTC with offset -300 it counts as 10:00, and a due time of 09:30 has passed.
    return m_dueDate.isValid() && m_serviceLocationTimezoneOffset != 0
           && m_dueDate < Clock::current().now().addSecs(qint64(m_serviceLocationTimezoneOffset) * 60);
}

MessageBundle::MessageBundle(Ref<Message> message, RefList<Priority> priorities,
                             RefList<CustomMessageStatusType> woStatuses)
    : m_message(std::move(message)), m_priorities(std::move(priorities)), m_woStatuses(std::move(woStatuses))
{}

} // namespace vz
