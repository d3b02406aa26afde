/*
 * Translates between stored sort and page-size choices and the values that users and the server
 * see. The two change hooks mark the settings dirty.
 */
#include "model/workorders/InboxSettings.h"

#include "model/VZResourceManager.h"

namespace vz {

VZ_DEFINE_RECORD(InboxSettings)

const QStringList& InboxSettings::sortOptions()
{
    // Fetched once, so a later change of language does not reach these texts.
    static const QStringList texts =
        VZResourceManager::getStrings({u"air.prompt.InitialDate"_s, u"air.prompt.LatestDetailDate"_s});
    return texts;
}

int InboxSettings::messagesPerPage() const
{
    // A position outside the list falls back to the first size: position 1 gives 25, position 3
    // gives 10.
    return possibleNumMessages.value(m_numMessagesIdx, possibleNumMessages.first());
}

void InboxSettings::setMessagesPerPage(int count)
{
    if (const auto index = possibleNumMessages.indexOf(count); index >= 0)
        setNumMessagesIdx(int(index));
}

QString InboxSettings::sortTypeStr() const
{
    // Any value but SORT_LATEST is sent as the initial order.
    return m_sortType == SORT_LATEST ? SORT_LATEST_STR : SORT_INITIAL_STR;
}

void InboxSettings::pageSizeChanged()
{
    setDirty(true);
}

void InboxSettings::sortTypeChanged()
{
    setDirty(true);
}

} // namespace vz
