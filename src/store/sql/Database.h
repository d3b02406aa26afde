#pragma once

#include "platform/Ambient.h"
#include "platform/storage/StorageFault.h"
#include "store/sql/SQLRunner.h"

#include <QHash>
#include <QStringList>

namespace vz {

/// The database in the device's storage directory, with its connections and what the store remembers while the
/// application runs. Constructing it opens nothing; destroying it finishes the queued writes.
class Database : public Ambient<Database> {
public:
    explicit Database(std::chrono::milliseconds lockTimeout = DatabaseFile().lockTimeout);

    const DatabaseFile& file() const { return m_file; }
    bool doesDatabaseExist() const;
    /// Moves a file that SQLite cannot read as a store out of the way, with its log and the log's index, under a name
    /// beside it that no earlier one took: "database-damaged-1.db" and so on. Nothing is deleted. The connections open
    /// a new file when they are next used. False when the file stays where it was, with its journals beside it.
    [[nodiscard]] bool setAside();

    SQLRunner& sqlRunner() { return m_runner; }
    /// Reads at once, on the shared read connection. It sees only what has been committed.
    SQLResult read(QString sql, Parameters parameters = {});

    void analyze(Callback<> success = {}, Callback<> failure = {});
    void compact(Callback<> success = {}, Callback<> failure = {});

    /// Keeps a new inspection, which has no status row until its first save, through every clean-up of this run.
    void spareInspection(const QString& UID) { m_sparedInspections.append(UID); }
    const QStringList& sparedInspections() const { return m_sparedInspections; }
    /// Why the row of a new inspection could not be written yet: nothing of it can be saved until it is.
    void noteUnwrittenRow(const QString& UID, StorageFault fault) { m_unwrittenRows.insert(UID, fault); }
    StorageFault unwrittenRowFault(const QString& UID) const
    {
        return m_unwrittenRows.value(UID, StorageFault::Unknown);
    }
    /// The same for a picture whose row could not be written.
    void sparePicture(const QString& path) { m_sparedPictures.append(path); }
    const QStringList& sparedPictures() const { return m_sparedPictures; }

private:
    bool putBack(const QStringList& moved, const QString& aside, const QString& error) const;

    friend class BaseDAO;
    friend class WriteTransaction;

    DatabaseFile m_file;
    SQLRunner m_runner;
    // These close before the runner's, which can then fold the log into the file.
    DZDBConnection m_readConnection;
    DZDBConnection m_writeConnection;
    QStringList m_sparedInspections;
    QHash<QString, StorageFault> m_unwrittenRows;
    QStringList m_sparedPictures;
};

} // namespace vz
