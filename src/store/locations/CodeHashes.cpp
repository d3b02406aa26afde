/*
 * Stores which sub-location or section a hash belongs to, and looks that up again by the hash id.
 * Both kinds share one record type, and each save writes its list as a single batch.
 */
#include "store/ServiceLocationDAO.h"

#include "model/locations/SublocationSectionHash.h"

namespace vz {

void ServiceLocationDAO::saveUpdateSublocationHashes(const RefList<SublocationSectionHash>& hashes) const
{
    if (hashes.isEmpty())
        return;
    Batch batch;
    // A known hash id is overwritten here, whereas saveUpdateSectionHashes leaves the stored row
    // as it is.
    auto& rows = batch.addRepeated(
        u"INSERT OR REPLACE INTO sublocationhash (sublocationhashid, servicelocationid, sublocationid) VALUES (?, ?, ?)"_s);
    for (const auto& hash : hashes)
        rows.addRow({hash->hashID(), hash->serviceLocationID(), hash->sublocationID()});
    write(std::move(batch));
}

void ServiceLocationDAO::saveUpdateSectionHashes(const RefList<SublocationSectionHash>& hashes) const
{
    if (hashes.isEmpty())
        return;
    Batch batch;
    // IGNORE keeps the first row for a hash id: a later one that names another section changes
    // nothing.
    auto& rows = batch.addRepeated(
        uR"(INSERT OR IGNORE INTO sectionhash (sectionhashid, servicelocationid, sublocationid, sectionid)
            VALUES (?, ?, ?, ?))"_s);
    for (const auto& hash : hashes)
        rows.addRow({hash->hashID(), hash->serviceLocationID(), hash->sublocationID(), hash->sectionID()});
    write(std::move(batch));
}

Ref<SublocationSectionHash> ServiceLocationDAO::loadSublocationHash(const QString& hashID) const
{
    // The alias gives the key column the record's own name for it, `hashID`.
    const auto sql = u"SELECT *, sublocationhashid AS hashID FROM sublocationhash WHERE sublocationhashid = ?"_s;
    return read(sql, {hashID}).first().record<SublocationSectionHash>();
}

Ref<SublocationSectionHash> ServiceLocationDAO::loadSectionHash(const QString& hashID) const
{
    const auto sql = u"SELECT *, sectionhashid AS hashID FROM sectionhash WHERE sectionhashid = ?"_s;
    return read(sql, {hashID}).first().record<SublocationSectionHash>();
}

} // namespace vz
