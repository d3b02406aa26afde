#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace vz {

/// The type under which a view offers its RowModel to QML.
class ListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    ListModel();

    int count() const { return rowCount(); }

    /// Has the rows that show read again, for roles that depend on more than their row.
    void refresh();
    void refreshRow(int row);

signals:
    void countChanged();
};

} // namespace vz
