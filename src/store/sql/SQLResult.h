#pragma once

#include "platform/records/Record.h"
#include "store/sql/VZSQLError.h"

#include <QByteArrayList>
#include <QHash>

#include <optional>
#include <ranges>

namespace vz {

/// One row of a result. Column names match in any letter case; NULL and an unknown column read as absent, 0 or false.
class Row {
public:
    struct Columns {
        QByteArrayList names;
        /// The field of each column, looked up once for all rows.
        mutable QHash<const RecordType*, std::vector<const Field*>> fields;
    };

    Row() = default;
    Row(Ref<const Columns> columns, std::vector<Value> values);

    /// False for the first row of a result that has none.
    explicit operator bool() const { return bool(m_columns); }

    const Value& at(qsizetype column) const;
    const Value& value(const char* column) const;
    QString text(const char* column) const { return value(column).to<QString>(); }
    int integer(const char* column) const { return value(column).to<int>(); }
    double real(const char* column) const { return value(column).to<double>(); }
    bool flag(const char* column) const { return value(column).to<bool>(); }
    QDateTime date(const char* column) const { return value(column).to<QDateTime>(); }

    /// Sets each field that has a column of its name, through its setter.
    void fill(Record& record) const;

    /// A new record filled from this row; null when there is no row.
    template <typename R>
    Ref<R> record() const
    {
        if (!*this)
            return nullptr;
        auto record = make<R>();
        fill(*record);
        return record;
    }

private:
    const std::vector<const Field*>& fieldsIn(const RecordType& type) const;

    Ref<const Columns> m_columns;
    std::vector<Value> m_values;
};

/// What a statement gave. One that failed has no rows.
struct SQLResult {
    bool failed() const { return error.has_value(); }
    bool isEmpty() const { return rows.empty(); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

    Row first() const { return isEmpty() ? Row() : rows.front(); }
    /// The first column of the first row.
    Value scalar() const { return first().at(0); }
    /// The first column of every row, such as a list of ids.
    QStringList texts() const;

    template <typename R>
    RefList<R> records() const
    {
        return RefList<R>::from(rows | std::views::transform(&Row::record<R>));
    }

    std::vector<Row> rows;
    qint64 rowsAffected = 0;
    qint64 lastInsertRowID = 0;
    std::optional<VZSQLError> error;
};

} // namespace vz
