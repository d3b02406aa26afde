#pragma once

#include "store/BaseDAO.h"

namespace vz {

struct LocationDownload;
class ServiceLocationListBase;
class SublocationSectionHash;

/// The service locations that each person has downloaded, and the printed codes that mark their places.
class ServiceLocationDAO : public BaseDAO {
public:
    /// By name, then by id.
    RefList<ServiceLocationListBase> loadServiceLocationList(const QString& personID, bool favoritesOnly = false) const;
    /// All of the person's, in no order, for a list that arranges them itself.
    RefList<ServiceLocationListBase> loadServiceLocationsToArrange(const QString& personID) const;
    /// An empty location, never null, when the person has not downloaded it.
    Ref<ServiceLocation> loadServiceLocation(const QString& serviceLocationID, const QString& personID,
                                             bool withContactData = true) const;
    RefList<PersonBase> loadServiceLocationContacts(const QString& serviceLocationID) const;
    /// When the person downloaded the location; invalid when it is not in the person's list.
    QDateTime getSLTemplateTime(const QString& serviceLocationID, const QString& personID) const;
    void saveSLFavorited(const QString& personID, const QString& serviceLocationID, bool favorite,
                         Callback<> callback = {}) const;

    /// Makes these the person's locations, keeping the favourites; a download of exactly one location refreshes only
    /// that one. It is stored whole or not at all, and exactly one of the callbacks is called.
    void saveAllSLInfo(const LocationDownload& download, const QString& personID, Callback<> success = {},
                       Callback<> failure = {}) const;

    /// A sublocation's code that arrives again replaces the stored one; a section's does not.
    void saveUpdateSublocationHashes(const RefList<SublocationSectionHash>& hashes) const;
    void saveUpdateSectionHashes(const RefList<SublocationSectionHash>& hashes) const;
    /// Null for an unknown code.
    Ref<SublocationSectionHash> loadSublocationHash(const QString& hashID) const;
    Ref<SublocationSectionHash> loadSectionHash(const QString& hashID) const;

private:
    void saveServiceLocations(Batch& batch, const RefList<ServiceLocation>& locations, const QString& personID) const;
    void saveContacts(Batch& batch, const RefList<PersonBase>& contacts) const;
};

} // namespace vz
