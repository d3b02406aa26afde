/*
 * Copies a whole DialogText into the properties that QML reads, then announces them with one
 * signal.
 */
#include "ui/kit/dialogs/Dialog.h"

namespace vz {

void Dialog::setText(const DialogText& text)
{
    m_icon = text.icon;
    m_title = text.title;
    m_message = text.message;
    m_items = text.items;
    m_okLabel = text.okLabel;
    m_cancelLabel = text.cancelLabel;
    m_warns = text.warns;
    emit textChanged();
}

} // namespace vz
