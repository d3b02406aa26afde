/*
 * Reads service locations as one person sees them, and changes that person's favorite mark. The
 * link table servicelocationdownloadeduser holds what differs per person (favorite and
 * downloadtime), so the queries on it are narrowed by personid. Loading a single location can also
 * fill in its own contact items and its contacts, each of whom gets contact items in turn.
 */
#include "store/ServiceLocationDAO.h"

#include "model/locations/ServiceLocation.h"
#include "model/people/PersonBase.h"
#include "store/sql/Transactions.h"

namespace vz {

RefList<ServiceLocationListBase> ServiceLocationDAO::loadServiceLocationList(const QString& personID,
                                                                             bool favoritesOnly) const
{
    // With favoritesOnly true, NOT ? is 0 and a row passes on its favorite mark alone; with false
    // it is 1 and all the person's rows pass. The id settles the order of equal names, so that it
    // stays the same between calls.
    return read(uR"(SELECT servicelocationid AS id, name, favorite
                    FROM servicelocationdownloadeduser JOIN servicelocation USING (servicelocationid)
                    WHERE personid = ? AND (favorite OR NOT ?) ORDER BY name, id)"_s,
                {personID, favoritesOnly})
        .records<ServiceLocationListBase>();
}

// Sorting thousands of names costs the store more than reading them.
RefList<ServiceLocationListBase> ServiceLocationDAO::loadServiceLocationsToArrange(const QString& personID) const
{
    // Gives the rows that loadServiceLocationList gives without its favorites filter, but in no
    // promised order, so the caller has to arrange them.
    return read(uR"(SELECT servicelocationid AS id, name, favorite
                    FROM servicelocationdownloadeduser JOIN servicelocation USING (servicelocationid)
                    WHERE personid = ?)"_s,
                {personID})
        .records<ServiceLocationListBase>();
}

Ref<ServiceLocation> ServiceLocationDAO::loadServiceLocation(const QString& serviceLocationID, const QString& personID,
                                                             bool withContactData) const
{
    // Spans the query below and the further reads for contact data, since together they make up
    // one result.
    const ReadTransaction transaction;
    const SQLResult rows =
        read(uR"(SELECT servicelocationid AS id, servicelocation.name, favorite, inspectionscoredisplaytypeid,
                   inspectionscoredisplaydecimalplaces, clientid, client.name AS clientName
            FROM servicelocationdownloadeduser JOIN servicelocation USING (servicelocationid)
                                               JOIN client USING (clientid)
            WHERE servicelocationid = ? AND personid = ?)"_s,
             {serviceLocationID, personID});
    // An unknown id, a location not linked to this person, or one whose client row is missing (the
    // joins are inner) gives a new, empty ServiceLocation and not null.
    if (rows.isEmpty())
        return make<ServiceLocation>();

    const auto location = rows.first().record<ServiceLocation>();
    // Contact data costs three reads for the location, one for its contacts and three more per
    // contact: with 4 contacts, 3 + 1 + 12 = 16.
    if (withContactData) {
        loadContactItems(*location);
        location->setContacts(loadServiceLocationContacts(serviceLocationID));
    }
    return location;
}

RefList<PersonBase> ServiceLocationDAO::loadServiceLocationContacts(const QString& serviceLocationID) const
{
    const SQLResult rows = read(uR"(SELECT personid, firstname, middlename, lastname, defaultlastnamefirst
                                    FROM servicelocationcontact JOIN person USING (personid)
                                    WHERE servicelocationid = ? ORDER BY firstname)"_s,
                                {serviceLocationID});
    RefList<PersonBase> contacts;
    for (const Row& row : rows) {
        // The person needs its id before loadContactItems runs, because the items are looked up by
        // the owner's id.
        contacts.append(make<PersonBase>(row.text("personid"), row.record<Name>()));
        loadContactItems(*contacts.last());
    }
    return contacts;
}

QDateTime ServiceLocationDAO::getSLTemplateTime(const QString& serviceLocationID, const QString& personID) const
{
    return read(
               u"SELECT downloadtime FROM servicelocationdownloadeduser WHERE servicelocationid = ? AND personid = ?"_s,
               {serviceLocationID, personID})
        .scalar()
        .to<QDateTime>();
}

void ServiceLocationDAO::saveSLFavorited(const QString& personID, const QString& serviceLocationID, bool favorite,
                                         Callback<> callback) const
{
    // Changes an existing link row only; for a location that is not linked to this person nothing
    // is inserted.
    write(u"UPDATE servicelocationdownloadeduser SET favorite = ? WHERE servicelocationid = ? AND personid = ?"_s,
          {favorite, serviceLocationID, personID}, std::move(callback));
}

} // namespace vz
