#include "store/sql/Transactions.h"

#include "platform/Literals.h"
#include "store/sql/Database.h"

namespace vz {

ReadTransaction::ReadTransaction()
{
    Database::current().read(u"SAVEPOINT reading"_s);
}

ReadTransaction::~ReadTransaction()
{
    Database::current().read(u"RELEASE reading"_s);
}

WriteTransaction::WriteTransaction(DZDBConnection::Mode mode)
    : m_connection(Database::current().file(), mode), m_error(m_connection.begin())
{}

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

bool WriteTransaction::commit()
{
    if (!m_error)
        m_error = m_connection.commit();
    m_connection.close();
    return !m_error;
}

} // namespace vz
