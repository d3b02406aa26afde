/*
 * Reports rows as changed only if they exist, and derives the change of count from the base
 * model's insertions and removals.
 */
#include "ui/models/ListModel.h"

namespace vz {

ListModel::ListModel()
{
    connect(this, &ListModel::rowsInserted, this, &ListModel::countChanged);
    connect(this, &ListModel::rowsRemoved, this, &ListModel::countChanged);
}

void ListModel::refresh()
{
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
}

void ListModel::refreshRow(int row)
{
    if (hasIndex(row, 0))
        emit dataChanged(index(row), index(row));
}

} // namespace vz
