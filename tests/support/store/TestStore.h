#pragma once

#include "platform/storage/PersistenceStore.h"
#include "platform/storage/ProtectedStorage.h"
#include "store/sql/Database.h"

#include <optional>

namespace vz::test {

/// A created store in the data folder of the current device. SQL that fails is printed.
class TestStore {
public:
    TestStore();

    /// As after a new start of the application: queued writes are finished, and what was only in memory is gone.
    void restartStore(std::chrono::milliseconds lockTimeout = DatabaseFile().lockTimeout);

    /// Returns when the queued writes, their handlers and whatever those queued have run.
    static void waitForWrites();

    /// These wait for the writes first, and fail the test when their SQL does.
    static SQLResult query(const QString& sql, Parameters parameters = {});
    static int countRows(const QString& table, const QString& condition = {});
    /// Runs and commits statements that are separated by ";".
    static void executeSql(const QString& statements);

private:
    std::optional<ProtectedStorage> m_protectedStorage;
    std::optional<PersistenceStore> m_persistenceStore;
    std::optional<Database> m_database;
};

} // namespace vz::test
