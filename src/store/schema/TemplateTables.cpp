/*
 * Declares what an inspection is built from: job templates with their services and tracking items,
 * custom ratings, custom questions with their possible answers and options, required ratings, and
 * the sublocations and sections of a location. Templates reach a location through link tables.
 * slinspectiontemplatetype gives it inspection template types, the three tables whose names begin
 * with "itt" tell which templates a type brings, and sljobtemplate, slDynamicTemplate and
 * ssaTemplateAssignment hold the links of the location itself, whether direct or copied from a
 * type.
 */
#include "store/schema/Tables.h"

namespace vz::schema {

// A change to a column list reaches only tables that are created afterwards, since creation skips
// those that exist. A store in use needs a migration step as well, and shapeVersion() has to
// change with it, or the start takes the old store for current and never runs the migration. A new
// column is best declared last: ALTER TABLE appends it there, so new and migrated stores then
// agree on the order.
std::span<const Table> templateTables()
{
    // `fromITT` is not part of the primary keys, so a location has one link to a template, either
    // direct or copied: beside (5, 9, 0) in sljobtemplate, a row (5, 9, 1) is a conflict. An
    // insert that leaves the column out makes a direct link. The default also lets ALTER TABLE add
    // the column, as SQLite refuses a new NOT NULL column without one. In `service` the key is
    // jobtemplateserviceID and not serviceid, so service 7 can stand in job templates 1 and 2 as
    // two rows, each with its own weight.
    static constexpr Table tables[] = {
        {20, "customRatingTemplate", R"(
            customRatingTemplateID INT PRIMARY KEY,
            name TEXT,
            description TEXT,
            defaultMarkAllRating INT
        )"},
        {21, "customRating", R"(
            customRatingID INT PRIMARY KEY,
            customRatingTemplateID INT NOT NULL,
            name TEXT,
            abbreviation TEXT,
            colorHexString TEXT,
            percentage NUMERIC,
            deficient BOOLEAN,
            orderid INT
        )"},
        {29, "service", R"(
            jobtemplateserviceID INT PRIMARY KEY,
            jobtemplateID INT,
            serviceid INT,
            name TEXT,
            description TEXT,
            areaType TEXT,
            frequency TEXT,
            specialistType TEXT,
            weight NUMERIC,
            customRatingTemplateID INT
        )"},
        {30, "trackingitem", R"(
            trackingitemid INT PRIMARY KEY,
            name TEXT NOT NULL,
            description TEXT
        )"},
        {31, "jobtemplateservicetrackingitem", R"(
            jobtemplateserviceid INT,
            trackingitemid INT,
            weight NUMERIC,
            PRIMARY KEY (jobtemplateserviceid, trackingitemid)
        )"},
        {36, "jobTemplate", R"(
            jobtemplateid INT PRIMARY KEY,
            jobtemplatename TEXT NOT NULL
        )"},
        // `fromITT` marks a link that was copied from one of the location's inspection template types.
        {37, "sljobtemplate", R"(
            serviceLocationID INT NOT NULL,
            jobtemplateid INT NOT NULL,
            fromITT BOOLEAN NOT NULL DEFAULT 0,
            PRIMARY KEY(serviceLocationID, jobtemplateid)
        )"},
        {39, "slinspectiontemplatetype", R"(
            serviceLocationID INT NOT NULL,
            inspectiontemplatetypeid INT NOT NULL,
            PRIMARY KEY(serviceLocationID, inspectiontemplatetypeid)
        )"},
        {40, "inspectiontemplatetype", R"(
            inspectiontemplatetypeid INT NOT NULL PRIMARY KEY,
            inspectiontemplatetypename TEXT NOT NULL
        )"},
        {41, "ittjobtemplate", R"(
            inspectiontemplatetypeid INT NOT NULL,
            jobtemplateid INT NOT NULL,
            PRIMARY KEY(inspectiontemplatetypeid, jobtemplateid)
        )"},
        {42, "ittdynamicinspectiontemplate", R"(
            inspectiontemplatetypeid INT NOT NULL,
            dynamicinspectiontemplateid INT NOT NULL,
            PRIMARY KEY(inspectiontemplatetypeid, dynamicinspectiontemplateid)
        )"},
        {43, "ittssatemplate", R"(
            inspectiontemplatetypeid INT NOT NULL,
            ssatemplateid INT NOT NULL,
            PRIMARY KEY(inspectiontemplatetypeid, ssatemplateid)
        )"},
        {44, "slDynamicTemplate", R"(
            serviceLocationID INT NOT NULL,
            dynamicinspectionID INT NOT NULL,
            orderid INT NOT NULL,
            fromITT BOOLEAN NOT NULL DEFAULT 0,
            PRIMARY KEY(serviceLocationID, dynamicinspectionID)
        )"},
        {45, "dynamicInspectionTemplate", R"(
            dynamicinspectionid INT NOT NULL,
            name TEXT,
            heading TEXT,
            downloadtime DATETIME,
            defaultorderid TEXT,
            isinternal BOOLEAN,
            PRIMARY KEY(dynamicinspectionid)
        )"},
        {46, "dynamicinspectiontemplatetype", R"(
            dynamicinspectionid INT NOT NULL,
            typeid INT NOT NULL,
            FOREIGN KEY(dynamicinspectionid) REFERENCES dynamicInspectionTemplate(dynamicinspectionid)
        )"},
        {47, "dynamicInspectionQuestion", R"(
            dynamicquestionid INT NOT NULL,
            dynamicinspectionid INT NOT NULL,
            questiontypeid INT,
            prompt TEXT,
            required BOOLEAN,
            orderid INT,
            PRIMARY KEY(dynamicquestionid),
            FOREIGN KEY(dynamicinspectionid) REFERENCES dynamicInspectionTemplate(dynamicinspectionid)
        )"},
        {48, "dynamicInspectionQuestionPossibleAnswer", R"(
            dynamicquestionid INT NOT NULL,
            dynamicanswerid INT NOT NULL,
            prompt TEXT,
            orderid INT NOT NULL,
            PRIMARY KEY(dynamicanswerid),
            FOREIGN KEY(dynamicquestionid) REFERENCES dynamicInspectionQuestion(dynamicquestionid)
        )"},
        {49, "dynamicInspectionQuestionOptions", R"(
            dynamicquestionid INT NOT NULL,
            optionkey TEXT NOT NULL,
            optionvalue TEXT,
            FOREIGN KEY(dynamicquestionid) REFERENCES dynamicInspectionQuestion(dynamicquestionid)
        )"},
        {52, "section", R"(
            sectionId INT PRIMARY KEY,
            subLocationID INT,
            name TEXT,
            description TEXT
        )"},
        {53, "subLocation", R"(
            subLocationId INT PRIMARY KEY,
            name TEXT,
            description TEXT,
            subLocationTemplateId INT
        )"},
        {54, "sublocationTemplate", R"(
            templateId INT PRIMARY KEY,
            name TEXT,
            description TEXT
        )"},
        {55, "servicelocationSublocationTemplate", R"(
            serviceLocationId INT NOT NULL,
            templateId INT NOT NULL,
            PRIMARY KEY(servicelocationid, templateId)
        )"},
        {56, "ssaTemplate", R"(
            ssaTemplateId INT PRIMARY KEY,
            name TEXT,
            description TEXT
        )"},
        {57, "ssaTemplateAssignment", R"(
            serviceLocationId INT,
            ssaTemplateId INT,
            fromITT BOOLEAN NOT NULL DEFAULT 0,
            PRIMARY KEY(serviceLocationId, ssaTemplateId)
        )"},
        // One required rating: a service in a sublocation and section.
        {58, "ssaTemplateDetail", R"(
            ssaTemplateId INT,
            jobtemplateserviceID INT,
            sectionId INT,
            subLocationID INT
        )"},
        {59, "ssaJobTemplate", R"(
            ssaTemplateId INT,
            jobtemplateID INT,
            PRIMARY KEY(ssaTemplateId, jobtemplateID)
        )"},
    };
    // Possible answers are keyed by dynamicanswerid alone and questions by dynamicquestionid
    // alone, so here an answer belongs to one question and a question to one template.
    // ssaTemplateDetail has no key and takes the same rating twice without complaint.
    return tables;
}

} // namespace vz::schema
