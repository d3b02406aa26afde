#include "store/schema/Tables.h"

namespace vz::schema {

std::span<const Table> inspectionTables()
{
    static constexpr Table tables[] = {
        // INTEGER makes `inspectionid` the row id, so that an insert is given the next free one. Only a `legacy` row
        // holds the inspection itself; any other points to its snapshot.
        {22, "inspection", R"(
            serviceLocationID INT NOT NULL,
            inspectionid INTEGER NOT NULL,
            UID TEXT,
            typeid INT,
            scheduledDate DATETIME,
            completedDate DATETIME,
            cspNotes TEXT,
            clientNotes TEXT,
            internalNotes TEXT,
            planofactionNotes TEXT,
            inspectedByID INT,
            signoffDate DATETIME,
            signoffUserName TEXT,
            signoffPassword TEXT,
            partial BOOLEAN,
            signoffFirstName TEXT,
            signoffLastName TEXT,
            internal BOOLEAN,
            verivezevsignature TEXT,
            clientsignature TEXT,
            verivezevsignaturePaths TEXT,
            clientsignaturePaths TEXT,
            allService INT,
            allSSAService INT,
            advancedInspection BOOLEAN,
            inspectionTemplateTypeID INT,
            legacy BOOLEAN DEFAULT 1,
            PRIMARY KEY(inspectionid)
        )"},
        // The status of an inspection: saved, queued for upload, or uploaded by an older version but not confirmed.
        {23, "servicelocationUnfinishedInspections", R"(
            servicelocationid INT NOT NULL,
            inspectionid INT NOT NULL,
            PRIMARY KEY(servicelocationid, inspectionid)
        )"},
        {24, "servicelocationFinishedInspections", R"(
            servicelocationid INT NOT NULL,
            inspectionid INT NOT NULL,
            PRIMARY KEY(servicelocationid, inspectionid)
        )"},
        {25, "servicelocationUnconfirmedInspections", R"(
            servicelocationid INT NOT NULL,
            inspectionid INT NOT NULL,
            remoteinspectionid INT NOT NULL,
            PRIMARY KEY(servicelocationid, inspectionid)
        )"},
        // The picture files that the clean-up must keep.
        {33, "inspectionpicture", R"(
            inspectionid INT,
            picturepath TEXT
        )"},
        // The inspections whose rows a delete has removed, until their snapshots are gone too. A new inspection gets
        // an id above these, so that a snapshot under such an id is always the deleted one's.
        {87, "deletedSnapshot", R"(
            inspectionid INTEGER PRIMARY KEY,
            UID TEXT
        )"},
        // The rest hold legacy inspections; nothing is inserted into them any more.
        {26, "inspectionjobtemplate", R"(
            inspectionID INT NOT NULL,
            jobtemplateid INT NOT NULL
        )"},
        {27, "inspectionssatemplate", R"(
            inspectionID INT NOT NULL,
            ssatemplateid INT NOT NULL
        )"},
        {28, "inspectionservice", R"(
            inspectionID INT NOT NULL,
            jobtemplateserviceid INT NOT NULL
        )"},
        {32, "inspectiondetail", R"(
            inspectiondetailid INT PRIMARY KEY,
            note TEXT,
            customRatingID INT,
            sublocationid INT,
            sectionid INT,
            picturepath TEXT
        )"},
        {34, "jobtemplateserviceinspectiondetail", R"(
            inspectionid INT NOT NULL,
            inspectiondetailid INT NOT NULL,
            jobtemplateserviceid INT NOT NULL
        )"},
        {35, "trackingiteminspectiondetail", R"(
            inspectionid INT NOT NULL,
            trackingitemid INT NOT NULL,
            jobtemplateserviceid INT NOT NULL,
            inspectiondetailid INT NOT NULL
        )"},
        {50, "inspectionDynamicInspection", R"(
            inspectionid INT NOT NULL,
            dynamicinspectionid INT NOT NULL,
            FOREIGN KEY(dynamicinspectionid) REFERENCES dynamicInspectionTemplate(dynamicinspectionid),
            FOREIGN KEY(inspectionid) REFERENCES inspection(inspectionid),
            PRIMARY KEY(inspectionid, dynamicinspectionid)
        )"},
        {51, "dynamicInspectionQuestionAnswer", R"(
            inspectionid INT NOT NULL,
            dynamicinspectionid INT NOT NULL,
            dynamicquestionid INT NOT NULL,
            useranswer TEXT,
            FOREIGN KEY(dynamicinspectionid) REFERENCES dynamicInspectionTemplate(dynamicinspectionid),
            FOREIGN KEY(inspectionid) REFERENCES inspection(inspectionid),
            FOREIGN KEY(dynamicquestionid) REFERENCES dynamicInspectionQuestion(dynamicquestionid),
            PRIMARY KEY(inspectionid, dynamicinspectionid, dynamicquestionid)
        )"},
    };
    return tables;
}

} // namespace vz::schema
