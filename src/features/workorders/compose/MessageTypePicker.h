#pragma once

#include "model/workorders/MessageType.h"
#include "ui/models/RowModel.h"

#include <QQuickItem>

namespace vz {

/// The message types of a form as check rows. The choice is the `selected` flag of the records.
class MessageTypePicker : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(MessageTypePickerBase)
    Q_PROPERTY(vz::ListModel* messageTypes READ messageTypes CONSTANT)
public:
    using QQuickItem::QQuickItem;

    void setMessageTypes(const RefList<MessageType>& types) { m_types.follow(types); }
    ListModel* messageTypes() { return &m_types; }

    Q_INVOKABLE void toggle(int row);

signals:
    /// The user has ticked or unticked a type.
    void messageTypeSelected();

private:
    RowModel<Ref<MessageType>> m_types{{"text", &MessageType::getDisplayName},
                                       {"selected", &MessageType::selected},
                                       {"locked", [](const Ref<MessageType>& type) { return !type->enabled(); }}};
};

} // namespace vz
