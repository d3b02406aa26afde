#include "features/workorders/details/MessageDetailMessageView.h"

#include "features/workorders/Panes.h"
#include "features/workorders/details/DetailRoutes.h"
#include "features/workorders/details/MessageFacts.h"
#include "features/workorders/details/TabEvents.h"
#include "platform/device/Device.h"
#include "ui/theme/Texts.h"

namespace vz {

/// Any answer counts as a success.
template <typename Success>
void MessageDetailMessageView::request(const QString& operation, std::vector<Value> arguments, const QString& busyText)
{
    if (m_wait.isActive())
        return;
    m_wait = BusyWait(this, busyText);
    const auto end = [this](const auto& event) {
        m_wait.end();
        dispatch(event);
    };
    m_messageRO.call(operation, std::move(arguments), {this, [end](const Value&) { end(Success{}); }},
                     {this, [end](const Fault&) { end(OpenErrorDialog{}); }});
}

void MessageDetailMessageView::viewDeficiencies(int entry)
{
    dispatch(ViewDeficienciesEvent{m_entries.at(entry).deficiencies});
}

void MessageDetailMessageView::openFile(int entry, int file)
{
    if (const auto attached = m_entries.at(entry).files.value(file))
        Device::current().openUrl(downloadUrlOf(*attached, signedInUser()));
}

void MessageDetailMessageView::sendToServiceProvider()
{
    if (!canSendToSP())
        return;
    const auto parameters = Object::create({{u"userName"_s, signedInUser().userName()},
                                            {u"password"_s, signedInUser().password()},
                                            {u"messageID"_s, m_message->id()}});
    request<SendToSPComplete>(u"sendToServiceProvider"_s, {parameters}, Texts::get(u"air.prompt.Sending"_s) + "..."_L1);
}

void MessageDetailMessageView::reopen()
{
    if (canReopen())
        request<ReopenEvent>(u"reopenMessage"_s, {m_message->id(), signedInUser().isClientUser()});
}

bool MessageDetailMessageView::canSendToSP() const
{
    const CurrentUser& user = signedInUser();
    return m_message && user.isClientUser() && user.hasClientSendMessageToSPRole()
           && !m_message->sentToServiceProvider() && !isFiledFor(user, *m_message);
}

bool MessageDetailMessageView::canReopen() const
{
    return m_message && isFiledFor(signedInUser(), *m_message) && signedInUser().hasWorkOrderEditRole();
}

void MessageDetailMessageView::viewDataChanged()
{
    if (std::exchange(m_message, viewData(routes::messageThread)) == viewData(routes::messageThread))
        return;
    std::vector<ThreadEntry> entries;
    for (const auto& detail : orEmpty(m_message).messageDetails())
        entries.emplace_back(*detail);
    m_entries.setRows(std::move(entries));
    emit messageChanged();
}

void MessageDetailMessageView::remove()
{
    m_messageRO.cancelAll();
    m_wait.end();
}

} // namespace vz
