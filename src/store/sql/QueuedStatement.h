#pragma once

#include "store/sql/Parameters.h"

#include <span>

namespace vz {

/// One SQL text with the rows of parameters that it is run with, once for each. It keeps plain copies of the values,
/// so records and lists may change while it waits.
class QueuedStatement {
public:
    /// A statement that runs once.
    explicit QueuedStatement(QString statementText, Parameters parameters = {});
    /// A statement that runs only for the rows added to it.
    static QueuedStatement withoutRows(QString statementText);

    /// Every row has the same number of values, bound by position.
    void addRow(std::initializer_list<Value> values) { addRow(std::span(values.begin(), values.size())); }
    void addRow(std::span<const Value> values);

    const QString& statementText() const { return m_statementText; }
    const std::vector<const char*>& parameterNames() const { return m_names; }
    qsizetype rowCount() const { return m_rowCount; }
    std::span<const Value> row(qsizetype index) const;

private:
    QueuedStatement() = default;

    QString m_statementText;
    std::vector<const char*> m_names;
    /// The rows one after the other, in blocks, so that adding many never moves the earlier ones.
    std::vector<std::vector<Value>> m_blocks;
    size_t m_rowLength = 0;
    qsizetype m_rowCount = 0;
};

} // namespace vz
