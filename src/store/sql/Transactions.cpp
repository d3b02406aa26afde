/*
 * Lets a caller read or write in a transaction and have the outcome on return. The calls of a
 * WriteTransaction share m_error: once it is set, execute() and tryRead() return it without
 * running anything, and commit() rolls back instead of committing.
 */
#include "store/sql/Transactions.h"

#include "platform/Literals.h"
#include "store/sql/Database.h"

#include <utility>

namespace vz {

ReadTransaction::ReadTransaction()
{
    // Savepoints may share a name, and RELEASE ends the innermost one, which is what makes nesting
    // work.
    Database::current().read(u"SAVEPOINT reading"_s);
}

ReadTransaction::~ReadTransaction()
{
    Database::current().read(u"RELEASE reading"_s);
}

WriteTransaction::WriteTransaction()
    : m_connection(Database::current().m_writeConnection), m_error(m_connection.begin()), m_isOpen(!m_error)
{}

WriteTransaction::WriteTransaction(DZDBConnection::Mode mode)
    : m_ownConnection(std::make_unique<DZDBConnection>(Database::current().file(), mode)),
      m_connection(*m_ownConnection), m_error(m_connection.begin()), m_isOpen(!m_error)
{}

// The kept connection must not stay inside a transaction that was given up. One that never began leaves alone the
// transaction that kept it from beginning.
WriteTransaction::~WriteTransaction()
{
    if (m_isOpen)
        m_connection.rollBack();
}

SQLResult WriteTransaction::execute(QString sql, Parameters parameters)
{
    return execute(QueuedStatement(std::move(sql), std::move(parameters)));
}

void WriteTransaction::execute(const Batch& batch)
{
    for (const QueuedStatement& statement : batch.statements())
        execute(statement);
}

SQLResult WriteTransaction::execute(const QueuedStatement& statement)
{
    if (m_error)
        return {.error = m_error};
    SQLResult result = m_connection.execute(statement);
    m_error = result.error;
    return result;
}

SQLResult WriteTransaction::tryRead(QString sql, Parameters parameters)
{
    if (m_error)
        return {.error = m_error};
    SQLResult result = m_connection.execute(QueuedStatement(std::move(sql), std::move(parameters)));
    // SQLite ends the transaction itself after some errors. Earlier changes are then gone and
    // later statements would run outside any transaction, so the error becomes final.
    if (result.failed() && !m_connection.isInTransaction())
        m_error = result.error;
    return result;
}

bool WriteTransaction::commit()
{
    if (!m_error)
        m_error = m_connection.commit();
    // Clearing the flag keeps the destructor from rolling back again. After a failed begin it is
    // already false.
    if (std::exchange(m_isOpen, false))
        m_connection.rollBack();
    if (m_ownConnection)
        m_ownConnection->close();
    return !m_error;
}

} // namespace vz
