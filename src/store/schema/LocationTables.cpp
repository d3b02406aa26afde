/*
 * Declares the tables for service locations, their clients, and the addresses, phones and emails
 * of both. Contact data is stored once by its own id and tied to an owner through link tables,
 * whose primary key on both ids rules out duplicate links. Deleting a location or client cascades
 * to its link rows only; the address, phone or email itself stays. The cascades need foreign key
 * enforcement, which SQLite leaves off by default on a connection. Download records, contacts and
 * printed codes have no cascade and must be removed separately.
 */
#include "store/schema/Tables.h"

namespace vz::schema {

// Ids must come with the insert. In SQLite only INTEGER PRIMARY KEY stands for the row id, so INT
// PRIMARY KEY, as used here, is never given a next free value. Columns that the migration adds to
// these tables, such as favorite or inspectionscoredisplaydecimalplaces, are declared with the
// same type and default in both places; keep them equal, or new and migrated stores will differ.
std::span<const Table> locationTables()
{
    // Static storage is what lets the returned span outlive the call.
    static constexpr Table tables[] = {
        {1, "servicelocation", R"(
            servicelocationid INT PRIMARY KEY,
            name TEXT NOT NULL,
            clientid INT NOT NULL,
            inspectionscoredisplaytypeid TEXT NOT NULL DEFAULT '1',
            inspectionscoredisplaydecimalplaces INT NOT NULL DEFAULT 2
        )"},
        {2, "servicelocationaddress", R"(
            servicelocationid INT NOT NULL REFERENCES servicelocation(servicelocationid) ON DELETE CASCADE,
            addressid INT NOT NULL,
            PRIMARY KEY(servicelocationid, addressid)
        )"},
        {3, "servicelocationphone", R"(
            servicelocationid INT NOT NULL REFERENCES servicelocation(servicelocationid) ON DELETE CASCADE,
            phoneid INT NOT NULL,
            PRIMARY KEY(servicelocationid, phoneid)
        )"},
        {4, "servicelocationemail", R"(
            servicelocationid INT NOT NULL REFERENCES servicelocation(servicelocationid) ON DELETE CASCADE,
            emailid INT NOT NULL,
            PRIMARY KEY(servicelocationid, emailid)
        )"},
        {5, "client", R"(
            clientid INT PRIMARY KEY,
            name TEXT NOT NULL
        )"},
        {6, "clientaddress", R"(
            clientid INT NOT NULL REFERENCES client(clientid) ON DELETE CASCADE,
            addressid INT NOT NULL,
            PRIMARY KEY(clientid, addressid)
        )"},
        {7, "clientphone", R"(
            clientid INT NOT NULL REFERENCES client(clientid) ON DELETE CASCADE,
            phoneid INT NOT NULL,
            PRIMARY KEY(clientid, phoneid)
        )"},
        {8, "clientemail", R"(
            clientid INT NOT NULL REFERENCES client(clientid) ON DELETE CASCADE,
            emailid INT NOT NULL,
            PRIMARY KEY(clientid, emailid)
        )"},
        {9, "address", R"(
            addressid INT PRIMARY KEY,
            addressLine TEXT,
            addressLine2 TEXT,
            city TEXT,
            state TEXT,
            postalCode TEXT,
            countryCode TEXT,
            primaryaddress BOOLEAN NOT NULL DEFAULT 0
        )"},
        {10, "phone", R"(
            phoneid INT PRIMARY KEY,
            number TEXT NOT NULL,
            extension TEXT,
            areacode TEXT,
            postalcountrycode TEXT,
            countrycallingcode TEXT,
            primaryphone BOOLEAN NOT NULL DEFAULT 0
        )"},
        {11, "email", R"(
            emailid INT PRIMARY KEY,
            emailaddress TEXT NOT NULL,
            primaryemail BOOLEAN NOT NULL DEFAULT 0
        )"},
        // Who downloaded which location.
        {18, "servicelocationdownloadeduser", R"(
            servicelocationid INT,
            personid INT,
            downloadtime DATETIME,
            favorite BOOLEAN NOT NULL DEFAULT 0,
            PRIMARY KEY(servicelocationid, personid)
        )"},
        {19, "servicelocationcontact", R"(
            servicelocationid INT NOT NULL,
            personid INT NOT NULL,
            PRIMARY KEY(servicelocationid, personid)
        )"},
        // What the printed codes of sublocations and sections stand for.
        {69, "sublocationhash", R"(
            sublocationhashid INT NOT NULL PRIMARY KEY,
            servicelocationid INT NOT NULL,
            sublocationid INT NOT NULL
        )"},
        {70, "sectionhash", R"(
            sectionhashid INT NOT NULL PRIMARY KEY,
            servicelocationid INT NOT NULL,
            sublocationid INT NOT NULL,
            sectionid INT NOT NULL
        )"},
    };
    return tables;
}

} // namespace vz::schema
