#pragma once

#include "platform/records/Record.h"
#include "ui/models/ListModel.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <unordered_map>
#include <vector>

namespace vz {

/// A list model over plain structs or records. Each role is a member or a function of the row, and gives a value:
///
///     RowModel<Ref<Contact>> m_contacts{{"name", &Contact::name}, {"initials", initialsOf}};
///
/// It is never reset, so a list keeps its scroll position. A row that is a record shows its changes by itself.
template <typename Row>
class RowModel : public ListModel {
public:
    struct Role {
        template <typename Read>
        Role(const char* roleName, Read readValue)
            : name(roleName),
              read([readValue](const Row& row) { return QVariant::fromValue(std::invoke(readValue, row)); })
        {}

        QByteArray name;
        std::function<QVariant(const Row&)> read;
    };

    RowModel(std::initializer_list<Role> roles) : m_roles(roles) {}

    const std::vector<Row>& rows() const { return m_rows; }
    const Row& at(int row) const { return m_rows.at(row); }
    /// Whether `row` is shown. A delegate that the list has just dropped may still answer a tap, with index -1.
    bool holds(int row) const { return row >= 0 && row < count(); }

    /// Shows these rows. Where Row has ==, the unchanged rows before and after a change keep their delegates.
    void setRows(std::vector<Row> rows)
    {
        m_listChanges = {};
        update(std::move(rows));
    }

    /// Shows what `list` shows, now and after each of its changes, until the next setRows() or follow().
    void follow(const List<Row>& list)
    {
        m_listChanges = list.observe([this, list](const ListChange& change) { apply(change, list); });
        update(copyOf(list));
    }

    void append(Row row) { insert(count(), std::move(row)); }

    void insert(int position, Row row)
    {
        beginInsertRows({}, position, position);
        m_rows.insert(m_rows.begin() + position, std::move(row));
        endInsertRows();
    }

    void replace(int position, Row row)
    {
        m_rows.at(position) = std::move(row);
        refreshRow(position);
    }

    void removeAt(int position)
    {
        beginRemoveRows({}, position, position);
        m_rows.erase(m_rows.begin() + position);
        endRemoveRows();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!hasIndex(index.row(), 0) || role < Qt::UserRole || role - Qt::UserRole >= int(m_roles.size()))
            return {};
        const Row& row = m_rows[index.row()];
        if constexpr (std::convertible_to<Row, Ref<const Record>>)
            const_cast<RowModel*>(this)->watch(row);
        return m_roles[role - Qt::UserRole].read(row);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (const Role& role : m_roles)
            names.insert(Qt::UserRole + int(names.size()), role.name);
        return names;
    }

private:
    static std::vector<Row> copyOf(const List<Row>& list)
    {
        std::vector<Row> rows;
        rows.reserve(list.size());
        for (Row row : list)
            rows.push_back(std::move(row));
        return rows;
    }

    void apply(const ListChange& change, const List<Row>& list)
    {
        // The sizes differ when an earlier observer has changed the list again.
        if (change.kind == ListChange::Inserted && list.size() == count() + 1)
            insert(change.index, list.at(change.index));
        else if (change.kind == ListChange::Removed && list.size() == count() - 1)
            removeAt(change.index);
        else if (change.kind == ListChange::Replaced && list.size() == count())
            replace(change.index, list.at(change.index));
        else
            update(copyOf(list));
    }

    /// Inserts or removes the difference in length just before the common tail, and has the rest read again.
    void update(std::vector<Row> rows)
    {
        const int growth = int(rows.size()) - count();
        int position = std::min(int(rows.size()), count());
        if constexpr (std::equality_comparable<Row>)
            position -=
                int(std::mismatch(rows.rbegin(), rows.rend(), m_rows.rbegin(), m_rows.rend()).first - rows.rbegin());

        if (growth > 0)
            beginInsertRows({}, position, position + growth - 1);
        else if (growth < 0)
            beginRemoveRows({}, position, position - growth - 1);
        m_rows = std::move(rows);
        m_watched.clear();
        if (growth > 0)
            endInsertRows();
        else if (growth < 0)
            endRemoveRows();
        refresh();
    }

    /// Only records that were read are watched, so a long list costs no more than what has been on screen.
    void watch(const Row& record)
    {
        if (!record || m_watched.contains(record))
            return;
        m_watched.emplace(record, record->observe([this, changed = record.get()](const FieldChange&) {
            for (int row = 0; row < count(); ++row) {
                if (m_rows[row].get() == changed)
                    refreshRow(row);
            }
        }));
    }

    std::vector<Role> m_roles;
    std::vector<Row> m_rows;
    std::unordered_map<Ref<const Record>, Subscription> m_watched;
    Subscription m_listChanges;
};

} // namespace vz
