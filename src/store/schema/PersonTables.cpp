/*
 * Declares the tables for people, their contact links, their report settings and the key/value
 * state, as plain data that Tables.cpp merges with the other topics and turns into CREATE TABLE
 * statements. The three contact tables hold only pairs of a person and an address, phone or email,
 * so a pair is stored once.
 */
#include "store/schema/Tables.h"

namespace vz::schema {

std::span<const Table> personTables()
{
    // Positions count across the topics, which explains the gaps: 38 falls between sljobtemplate
    // (37) and slinspectiontemplatetype (39) of the templates, and 67 between two report tables.
    // INT PRIMARY KEY is no alias of the rowid in SQLite, as INTEGER would be, so an insert has to
    // bring its own id.
    static constexpr Table tables[] = {
        // Everyone who has signed in on this device, for signing in offline.
        {12, "userinformation", R"(
            personid INT PRIMARY KEY,
            userName TEXT NOT NULL,
            password TEXT NOT NULL,
            serviceproviderid INT,
            clientid INT,
            divisionIDCSV TEXT NOT NULL,
            levelIDCSV TEXT NOT NULL,
            positionIDCSV TEXT NOT NULL,
            lastSynced DATETIME,
            rolesCSV TEXT
        )"},
        // The key/value state of the application.
        {13, "programpersistentdata", R"(
            datakey TEXT NOT NULL,
            datavalue TEXT NOT NULL
        )"},
        {14, "person", R"(
            personid INT PRIMARY KEY,
            firstname TEXT,
            middlename TEXT,
            lastname TEXT,
            defaultlastnamefirst BOOLEAN DEFAULT 0
        )"},
        {15, "personaddress", R"(
            personid INT NOT NULL REFERENCES person(personid) ON DELETE CASCADE,
            addressid INT NOT NULL,
            PRIMARY KEY(personid, addressid)
        )"},
        {16, "personphone", R"(
            personid INT NOT NULL REFERENCES person(personid) ON DELETE CASCADE,
            phoneid INT NOT NULL,
            PRIMARY KEY(personid, phoneid)
        )"},
        {17, "personemail", R"(
            personid INT NOT NULL REFERENCES person(personid) ON DELETE CASCADE,
            emailid INT NOT NULL,
            PRIMARY KEY(personid, emailid)
        )"},
        {38, "AsYouGoReportSettings", R"(
            userID INT PRIMARY KEY,
            months INT,
            downloadPictures BOOLEAN,
            inspectionType INT,
            aisPartialType INT
        )"},
        {67, "reportSettings", R"(
            userID INT PRIMARY KEY,
            inspectionType INT,
            months INT,
            makePicturesAvailableOffline BOOLEAN,
            pastInspectionType INT,
            AISPartialType INT,
            displayMostRecentFirst BOOLEAN,
            includePartialInspections BOOLEAN
        )"},
    };
    // The span takes its length from the array, and the array is static, so it stays valid after
    // the return.
    return tables;
}

} // namespace vz::schema
