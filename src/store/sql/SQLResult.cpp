/*
 * Reads cells out of a result row and copies rows into records. Rows that share one Columns object
 * also share its table of matched fields, so the first row filled for a record type does the name
 * matching and later rows reuse it.
 */
#include "store/sql/SQLResult.h"

#include <algorithm>

namespace vz {
namespace {

const Field* fieldForColumn(const RecordType& type, const QString& column)
{
    // An exact match wins, so a type with two fields that differ only in letter case still gets
    // the right one.
    if (const Field* exact = type.field(column))
        return exact;
    const auto found = std::ranges::find_if(
        type.fields(), [&](const Field& field) { return field.name.compare(column, Qt::CaseInsensitive) == 0; });
    return found == type.fields().end() ? nullptr : &*found;
}

} // namespace

Row::Row(Ref<const Columns> columns, std::vector<Value> values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{}

const Value& Row::at(qsizetype column) const
{
    // The return type is a reference, so the absent value has to outlive the call.
    static const Value absent;
    return column >= 0 && column < std::ssize(m_values) ? m_values[column] : absent;
}

const Value& Row::value(const char* column) const
{
    for (qsizetype index = 0; index < std::ssize(m_values); ++index) {
        if (qstricmp(m_columns->names[index].constData(), column) == 0)
            return m_values[index];
    }
    return at(-1);
}

void Row::fill(Record& record) const
{
    if (!*this)
        return;
    const auto& fields = fieldsIn(record.recordType());
    for (size_t index = 0; index < fields.size(); ++index) {
        if (fields[index])
            fields[index]->write(record, m_values[index]);
    }
}

const std::vector<const Field*>& Row::fieldsIn(const RecordType& type) const
{
    auto& fields = m_columns->fields[&type];
    if (fields.empty()) {
        // A column without a field is kept as null, which keeps positions equal to those in
        // m_values; fill() skips it.
        for (const QByteArray& name : m_columns->names)
            fields.push_back(fieldForColumn(type, QString::fromUtf8(name)));
    }
    return fields;
}

QStringList SQLResult::texts() const
{
    QStringList texts;
    texts.reserve(std::ssize(rows));
    for (const Row& row : rows)
        texts.append(row.at(0).to<QString>());
    return texts;
}

} // namespace vz
