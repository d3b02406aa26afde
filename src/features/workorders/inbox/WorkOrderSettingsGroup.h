#pragma once

#include "model/workorders/InboxSettings.h"

#include <QQuickItem>

namespace vz {

/// The settings that the device keeps: the inbox's sort order and page size, and the push switch.
class WorkOrderSettingsGroup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList sortOptions READ sortOptions CONSTANT)
    Q_PROPERTY(QVariantList pageSizes READ pageSizes CONSTANT)
    Q_PROPERTY(int sortType MEMBER m_sortType NOTIFY changed)
    Q_PROPERTY(int numMessagesIdx MEMBER m_numMessagesIdx NOTIFY changed)
    Q_PROPERTY(bool pushEnabled MEMBER m_isPushEnabled NOTIFY changed)
public:
    Q_INVOKABLE void initializeDrawerContent();
    /// Dispatches RefreshInbox if the sort order or the page size has changed.
    Q_INVOKABLE void applyAllSettings();

    static QStringList sortOptions() { return InboxSettings::sortOptions(); }
    static QVariantList pageSizes();

signals:
    void changed();

private:
    QString m_personID;
    int m_sortType = 0;
    int m_numMessagesIdx = 0;
    bool m_isPushEnabled = false;
};

} // namespace vz
