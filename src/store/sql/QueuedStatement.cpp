#include "store/sql/QueuedStatement.h"

#include "platform/records/ValueList.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vz {
namespace {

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
    : m_statementText(std::move(statementText)), m_names(std::move(parameters.names)),
      m_values(std::move(parameters.values))
{
    for (Value& value : m_values)
        flattenList(value);
}

QueuedStatement QueuedStatement::withoutRows(QString statementText)
{
    QueuedStatement statement(std::move(statementText));
    statement.m_rowCount = 0;
    return statement;
}

void QueuedStatement::addRow(std::span<const Value> values)
{
    Q_ASSERT_X(m_values.size() == m_rowCount * values.size(), "QueuedStatement", "rows differ in length");
    for (const Value& value : values)
        flattenList(m_values.emplace_back(value));
    ++m_rowCount;
}

std::span<const Value> QueuedStatement::row(qsizetype index) const
{
    const size_t width = m_values.size() / m_rowCount;
    return std::span(m_values).subspan(index * width, width);
}

} // namespace vz
