/*
 * Creates the application's store for a test and gives direct SQL access to it. The constructor
 * and a restart share restartStore(), which rebuilds the storages and then the database. Queries
 * and statements first wait for queued writes, so they see what the application has just saved.
 */
#include "support/store/TestStore.h"

#include "platform/Literals.h"
#include "platform/device/Device.h"
#include "store/BaseDAO.h"
#include "store/sql/Transactions.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace vz::test {

TestStore::TestStore()
{
    QLoggingCategory::setFilterRules(u"vz.store.debug=true"_s);
    restartStore();
}

void TestStore::restartStore(std::chrono::milliseconds lockTimeout)
{
    // The old database goes first, so that none is open while the storages below are replaced.
    m_database.reset();
    m_protectedStorage.emplace(Device::current().storageDirectory());
    m_persistenceStore.emplace(Device::current().storageDirectory());
    m_database.emplace(lockTimeout);
    EXPECT_TRUE(BaseDAO().createAndUpdateDatabase());
    waitForWrites();
}

void TestStore::waitForWrites()
{
    Database::current().sqlRunner().waitUntilIdle();
}

SQLResult TestStore::query(const QString& sql, Parameters parameters)
{
    waitForWrites();
    SQLResult result = Database::current().read(sql, std::move(parameters));
    EXPECT_FALSE(result.failed()) << qPrintable(sql);
    return result;
}

int TestStore::countRows(const QString& table, const QString& condition)
{
    // An empty condition becomes TRUE, which keeps the WHERE clause valid and counts the whole
    // table.
    const QString sql = u"SELECT COUNT(*) FROM %1 WHERE %2"_s.arg(table, condition.isEmpty() ? u"TRUE"_s : condition);
    return query(sql).scalar().to<int>();
}

void TestStore::executeSql(const QString& statements)
{
    waitForWrites();
    WriteTransaction transaction;
    // The text is split at every semicolon, even one inside quotes, so a statement must not
    // contain any. Blank pieces, as after a final semicolon, are skipped.
    for (const QString& sql : statements.split(u';')) {
        if (!sql.trimmed().isEmpty())
            transaction.execute(sql);
    }
    EXPECT_TRUE(transaction.commit()) << qPrintable(statements);
}

} // namespace vz::test
