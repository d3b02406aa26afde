/*
 * Supplies the full event list, which is also the initial value of a configuration's `eventIDs`.
 */
#include "model/workorders/PushNotificationConfiguration.h"

#include "model/Constants.h"

namespace vz {

VZ_DEFINE_RECORD(PushNotificationConfiguration)

List<QString> PushNotificationConfiguration::allEventIDs()
{
    using namespace Constants;
    // An event added here is therefore switched on in each new configuration until setEventIDs()
    // replaces the list.
    return {EVENT_ID_EXTERNAL_NEW_MESSAGE,     EVENT_ID_EXTERNAL_REOPEN_MESSAGE, EVENT_ID_EXTERNAL_REPLY_MESSAGE,
            EVENT_ID_INTERNAL_NEW_MESSAGE,     EVENT_ID_INTERNAL_REOPEN_MESSAGE, EVENT_ID_INTERNAL_REPLY_MESSAGE,
            EVENT_ID_INTERNAL_FORWARD_MESSAGE, EVENT_ID_EXTERNAL_FORWARD_MESSAGE};
}

} // namespace vz
