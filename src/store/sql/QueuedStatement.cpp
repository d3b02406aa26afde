/*
 * Stores the rows for one SQL text as flat blocks of values and finds them again by arithmetic.
 * addRow() turns a list into JSON text as it copies it, so row() hands out values that each fill
 * one parameter. Rows must share one length, or the offsets would be wrong.
 */
#include "store/sql/QueuedStatement.h"

#include "platform/records/ValueList.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vz {
namespace {

constexpr qsizetype rowsPerBlock = 128;

void flattenList(Value& value)
{
    const auto* list = value.getIf<Ref<ValueList>>();
    if (!list)
        return;
    QJsonArray array;
    for (const Value& item : (*list)->items()) {
        // One NULL would make NOT IN match nothing.
        if (!item.isNull())
            array.append(item.to<QString>());
    }
    value = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace

QueuedStatement::QueuedStatement(QString statementText, Parameters parameters)
    : m_statementText(std::move(statementText)), m_names(std::move(parameters.names))
{
    // Without parameters this still adds an empty row, so the row count is 1 and the statement
    // runs once.
    addRow(parameters.values);
}

QueuedStatement QueuedStatement::withoutRows(QString statementText)
{
    QueuedStatement statement;
    statement.m_statementText = std::move(statementText);
    return statement;
}

void QueuedStatement::addRow(std::span<const Value> values)
{
    Q_ASSERT_X(m_rowCount == 0 || values.size() == m_rowLength, "QueuedStatement", "rows differ in length");
    m_rowLength = values.size();
    // Rows 0, 128, 256 and so on start a block. Later blocks reserve all their space at once; the
    // first reserves one row and grows.
    if (m_rowCount % rowsPerBlock == 0)
        m_blocks.emplace_back().reserve(m_rowCount == 0 ? m_rowLength : m_rowLength * rowsPerBlock);
    for (const Value& value : values)
        flattenList(m_blocks.back().emplace_back(value));
    ++m_rowCount;
}

std::span<const Value> QueuedStatement::row(qsizetype index) const
{
    // With 3 values a row, row 130 is in block 1 at offset 2 * 3 = 6. The index must be below
    // rowCount().
    return std::span(m_blocks[index / rowsPerBlock]).subspan(index % rowsPerBlock * m_rowLength, m_rowLength);
}

} // namespace vz
