#pragma once

#include "features/workorders/compose/RecipientGroups.h"
#include "ui/models/RowModel.h"

#include <QQuickItem>

namespace vz {

/// One side's recipients in a form: a button that opens the list of check rows, and the names chosen there.
class RecipientPicker : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RecipientPickerBase)
    /// The user is a client user, who knows nothing of permissions.
    Q_PROPERTY(bool isClient MEMBER m_isClient NOTIFY isClientChanged)
    /// Roles: `name`, `selected`, `locked`, and on the first row of a group `heading`.
    Q_PROPERTY(vz::ListModel* contacts READ contacts CONSTANT)
    Q_PROPERTY(QStringList chosenNames MEMBER m_chosenNames NOTIFY chosenNamesChanged)
public:
    explicit RecipientPicker(QQuickItem* parent = nullptr);

    void setGroups(const RecipientGroups& groups);
    ListModel* contacts() { return &m_contacts; }

    Q_INVOKABLE void toggle(int row);
    /// Reads the chosen names from the flags. Closing the list does so too.
    void refresh();
    /// For the end of an animation: resizing a list from there has Qt stop its animation timer twice.
    Q_INVOKABLE void refreshLater()
    {
        QMetaObject::invokeMethod(this, &RecipientPicker::refresh, Qt::QueuedConnection);
    }

signals:
    /// The user has ticked or unticked somebody.
    void contactSelected();
    void isClientChanged();
    void chosenNamesChanged();

private:
    QString headingAbove(const Ref<MessagePerson>& person) const;

    RecipientGroups m_groups;
    RowModel<Ref<MessagePerson>> m_contacts;
    QStringList m_chosenNames;
    bool m_isClient = false;
};

} // namespace vz
