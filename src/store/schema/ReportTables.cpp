/*
 * Declares the tables behind the reports: past inspections with their rated details and custom
 * questions, average scores, the most frequent deficiencies and time tracking. Tables.cpp joins
 * them with the other topics by position. The details and questions hang on a past inspection by
 * its pastInspectionID, while the other reports are kept by service location.
 */
#include "store/schema/Tables.h"

namespace vz::schema {

// Since nothing cascades, deleting a row of pastinspection leaves its rows behind in the three
// tables that also carry pastInspectionID, and whoever deletes it has to clear those too. A custom
// question belongs to the pair of dynamicInspectionID and pastInspectionID: template 4 can be
// there for inspections 10 and 11, so a join on the template alone would mix their answers.
std::span<const Table> reportTables()
{
    // The declared types steer how SQLite stores a value. `scoreFormat` is TEXT, so its default of
    // 1 is kept as the text '1', like the quoted defaults of the two average score tables. NUMERIC
    // turns a text such as '87.5' into a number, while DATETIME, which also counts as numeric,
    // leaves a text such as '2024-01-05 10:00:00' as it is.
    static constexpr Table tables[] = {
        {60, "pastinspection", R"(
            pastInspectionID INT PRIMARY KEY NOT NULL,
            serviceLocationID INT NOT NULL,
            typeid INT,
            scheduledDate DATETIME,
            completedDate DATETIME,
            notes TEXT,
            clientNotes TEXT,
            internalNotes TEXT,
            planofactionNotes TEXT,
            inspectedByID INT,
            signoffDate DATETIME,
            signoffFirstName TEXT,
            signoffLastName TEXT,
            partial BOOLEAN,
            confirmedFirstName TEXT,
            confirmedLastName TEXT,
            clientSignaturePath TEXT,
            verivezevSignaturePath TEXT,
            serviceScore NUMERIC,
            trackingItemScore NUMERIC,
            loaded BOOLEAN,
            scoreFormat TEXT NOT NULL DEFAULT 1,
            FOREIGN KEY(inspectedByID) REFERENCES person(personID)
        )"},
        {61, "pastinspectiondetail", R"(
            id INT PRIMARY KEY,
            pastInspectionID INT,
            serviceName TEXT,
            description TEXT,
            notes TEXT,
            frequencyName TEXT,
            areaTypeName TEXT,
            specialistTypeName TEXT,
            trackingItemName TEXT,
            sublocationName TEXT,
            sectionName TEXT,
            customRatingID TEXT,
            customRatingName TEXT,
            customRatingAbbreviation TEXT,
            colorHex TEXT,
            percentage NUMERIC,
            weight NUMERIC,
            deficient BOOLEAN,
            picturepath TEXT,
            orderID INT,
            FOREIGN KEY(pastInspectionID) REFERENCES pastinspection(pastInspectionID)
        )"},
        {62, "pastInspectionDynamicInspectionTemplate", R"(
            dynamicInspectionID INT NOT NULL,
            pastInspectionID INT NOT NULL,
            name TEXT,
            heading TEXT,
            defaultorderid TEXT,
            isinternal BOOLEAN,
            PRIMARY KEY(dynamicInspectionID, pastInspectionID)
        )"},
        {63, "pastInspectionDynamicInspectionQuestion", R"(
            dynamicQuestionID INT NOT NULL,
            dynamicInspectionID INT NOT NULL,
            pastInspectionID INT NOT NULL,
            questionTypeID INT,
            prompt TEXT,
            answer TEXT,
            required BOOLEAN,
            orderid INT
        )"},
        {64, "averageInspectionScoresReport", R"(
            serviceLocationID INT NOT NULL,
            downloadTime DATETIME NOT NULL,
            goal NUMERIC,
            numInspections INT,
            format TEXT NOT NULL DEFAULT '1',
            sublocationName TEXT,
            sectionName TEXT
        )"},
        {65, "averageInspectionScoresReportScore", R"(
            serviceLocationID INT NOT NULL,
            date DATETIME NOT NULL,
            score NUMERIC,
            format TEXT NOT NULL DEFAULT '1'
        )"},
        {66, "topTenDeficienciesReportScore", R"(
            serviceLocationID INT NOT NULL,
            downloadTime DATETIME NOT NULL,
            service TEXT,
            amount INT,
            sublocationName TEXT,
            sectionName TEXT
        )"},
        {68, "timeTrackingEntry", R"(
            timeTrackingEntryID INT NOT NULL PRIMARY KEY,
            downloadTime DATETIME NOT NULL,
            serviceLocationID INT NOT NULL,
            subLocationID INT,
            subLocationName TEXT,
            sectionID INT,
            sectionName TEXT,
            badgeID INT NOT NULL,
            scannerID INT NOT NULL,
            scanTime DATETIME NOT NULL,
            timeTrackingEntryTypeID INT NOT NULL
        )"},
    };
    return tables;
}

} // namespace vz::schema
