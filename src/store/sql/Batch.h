#pragma once

#include "store/sql/QueuedStatement.h"

#include <deque>

namespace vz {

/// Statements that are written in order, all or none.
///
///     Batch batch;
///     batch.add(u"DELETE FROM section WHERE subLocationID = ?"_s, {id});
///     auto& insert = batch.addRepeated(u"INSERT INTO section (sectionID, name) VALUES (?, ?)"_s);
///     for (const auto& section : sections)
///         insert.addRow({section->id(), section->name()});
class Batch {
public:
    Batch() = default;
    Batch(QueuedStatement statement) { add(std::move(statement)); }

    void add(QueuedStatement statement) { m_statements.push_back(std::move(statement)); }
    void add(QString sql, Parameters parameters = {}) { add(QueuedStatement(std::move(sql), std::move(parameters))); }

    /// The cheap way to write many rows. They all run at this place in the batch, whenever they are added, and the
    /// reference stays valid while the batch grows.
    QueuedStatement& addRepeated(QString sql)
    {
        return m_statements.emplace_back(QueuedStatement::withoutRows(std::move(sql)));
    }

    bool isEmpty() const { return m_statements.empty(); }
    const std::deque<QueuedStatement>& statements() const { return m_statements; }

private:
    std::deque<QueuedStatement> m_statements;
};

} // namespace vz
