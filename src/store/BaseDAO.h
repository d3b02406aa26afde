#pragma once

#include "platform/Callback.h"
#include "platform/records/Record.h"
#include "platform/storage/StorageFault.h"
#include "store/sql/Batch.h"
#include "store/sql/SQLResult.h"

namespace vz {

class AsYouGoReportSettings;
class PersonBase;
class ReportSettings;
class ServiceLocation;
class SQLRunner;

/// The base of the data-access objects. They hold no state and are made where needed, so a handler must never capture
/// one. Loads return at once and see only what has been committed; saves are queued, and fail without notice unless
/// they take an error callback.
class BaseDAO {
public:
    /// Creates the store or brings an older one up to date. A store that SQLite cannot read as one is set aside whole
    /// and made again, as a lost one is. False, with the store untouched and `fault` saying why, when it cannot.
    bool createAndUpdateDatabase(StorageFault* fault = nullptr) const;
    /// Whether the store holds tables that can be read, as it may on a disk too full to bring it up to date.
    bool isReadable() const;
    /// Whether another program holds the store so that it cannot even be read just now. It does not wait.
    bool isHeldElsewhere() const;

    /// What a start that listed inspections again has yet to tell the user: that it found the store lost and made it
    /// again, that it found it damaged, set it aside and made it again, or that it found snapshots that no row listed.
    /// It is stored with the lists, so that a kill before the notice keeps it, until relistingTold().
    enum class Relisting { None, StoreRebuilt, StoreSetAside, SnapshotsRelisted };
    Relisting untoldRelisting() const;
    void relistingTold() const;

    /// Whether a migration has made a full download of the locations necessary. The migration stores the request and
    /// the download that is stored removes it, each in its own transaction.
    static bool needsSLUpdate();

    // Key/value state. The credential goes in and out in its usable form, and is stored encrypted.
    void savePersistentData(const QString& key, const QString& value) const;
    void savePersistentData(Batch& batch, const QString& key, const QString& value) const;
    void removePersistentData(const QString& key) const;
    void removePersistentData(Batch& batch, const QString& key) const;
    QString loadPersistentData(const QString& key) const;

    // Persons and contact items.
    void savePerson(const PersonBase& person) const;
    void savePerson(Batch& batch, const PersonBase& person) const;
    /// Null for a null id; a person without id and name when there is no such row.
    Ref<PersonBase> loadPerson(const QString& personID) const;
    /// Adds the owner's addresses, phones and e-mail addresses with their links. Items without an id are skipped.
    void saveEntityContactItems(Batch& batch, const PersonBase& owner) const;
    void saveEntityContactItems(Batch& batch, const ServiceLocation& owner) const;

    // Report settings. A user without any gets the defaults.
    void saveReportSettings(const Ref<ReportSettings>& settings, const QString& userID) const;
    Ref<ReportSettings> loadReportSettings(const QString& userID) const;
    void saveAsYouGoReportSettings(const Ref<AsYouGoReportSettings>& settings, const QString& userID) const;
    Ref<AsYouGoReportSettings> loadAsYouGoReportSettings(const QString& userID) const;

    /// Removes the rows that nothing keeps any more, then the picture files that no row names, and calls back unless
    /// that failed. An inspection that is in progress, saved or queued always stays, and keeps its location stored.
    void cleanUpDB(Callback<> callback = {}) const;
    void getDBCleanupQueries(Batch& batch, bool withInspections = true) const;
    /// Waits for the queued writes, whose rows may name pictures.
    void deleteUnusedPictures(Callback<> callback = {}) const;

protected:
    void tellOfRelisting(Batch& batch, Relisting relisting) const;

    /// A read that fails has no rows.
    static SQLResult read(QString sql, Parameters parameters = {});
    static void write(Batch batch, Callback<> success = {}, Callback<> failure = {});
    static void write(QString sql, Parameters parameters, Callback<> success = {}, Callback<> failure = {});
    static SQLRunner& sqlRunner();

    /// Sets the owner's addresses, phones and e-mail addresses to those stored for its id.
    void loadContactItems(PersonBase& owner) const;
    void loadContactItems(ServiceLocation& owner) const;

private:
    bool prepareStore(bool isSetAside, StorageFault& fault) const;
};

} // namespace vz
