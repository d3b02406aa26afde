/*
 * Declares the tables for work orders, which the schema calls messages: the messages and each
 * person's lists of them, their thread entries with texts, files and answers, their custom
 * questions, and the statuses, priorities and inbox settings. A message is stored once and shared
 * by the people who list it in personMessage. Thread entries hang on it by messageID, and
 * predefined texts, attached files and given answers hang on an entry by messageDetailID.
 * Tables.cpp creates these tables along with those of the other topics.
 */
#include "store/schema/Tables.h"

namespace vz::schema {

// The copies of custom questions are keyed with the messageID, so the ids of templates, questions
// and answers repeat from one work order to the next: template 4 used by messages 10 and 11 gives
// the rows (4, 10) and (4, 11). The declared foreign keys name the template or question id alone,
// but a join has to compare messageID as well, or it brings in the questions of other work orders.
std::span<const Table> workOrderTables()
{
    // `fromAdvancedSearch` works differently in the first two tables. In personMessage it is part
    // of the key, so message 40 can stand in both lists of person 3, as (40, 3, 0) and (40, 3, 1),
    // each with its own orderID. In `message` there is one row for both, and its NULL matches
    // neither = 0 nor = 1, so queries must ask for it with IS NULL. As the default is 0, NULL has
    // to be written explicitly. `lastViewed` defaults to the current time in UTC; SQLite cannot
    // add a column with such a default by ALTER TABLE, so an older messageDetail gets it only
    // through a rebuild.
    static constexpr Table tables[] = {
        // Each person's inbox list and search list, in the server's order.
        {71, "personMessage", R"(
            messageID INT NOT NULL,
            personID INT NOT NULL,
            fromAdvancedSearch BOOLEAN NOT NULL DEFAULT 0,
            orderID INT NOT NULL DEFAULT 0,
            FOREIGN KEY(personID) REFERENCES person(personid),
            PRIMARY KEY(messageID, personID, fromAdvancedSearch)
        )"},
        // `fromAdvancedSearch` is false when cached for the inbox, true when for a search, and NULL when for both.
        {72, "message", R"(
            messageID INT PRIMARY KEY,
            workOrderID TEXT,
            subject TEXT,
            updatedBy TEXT,
            updatedByID INT,
            clientID INT,
            serviceLocationID INT,
            serviceLocationName TEXT,
            sourceName TEXT,
            sourceID INT,
            sourceDescription TEXT,
            date DATETIME,
            latestDetailDate DATETIME,
            spMessageStatusTypeID INT,
            spMessageStatusTypeName TEXT,
            spMessageStatusTypeDescription TEXT,
            clientMessageStatusTypeID INT,
            clientMessageStatusTypeName TEXT,
            clientMessageStatusTypeDescription TEXT,
            customMessageStatusTypeID INT,
            originTypeID INT,
            spPriorityID INT,
            clientPriorityID INT,
            internalMessage BOOLEAN,
            sentToSP BOOLEAN DEFAULT 1,
            dueDate DATETIME,
            serviceLocationTimezoneOffset INT,
            fromAdvancedSearch BOOLEAN DEFAULT 0
        )"},
        {73, "messageDetail", R"(
            messageDetailID INT PRIMARY KEY,
            messageID INT,
            authorID INT,
            authorName TEXT,
            message TEXT,
            hidden BOOLEAN,
            date DATETIME,
            contentTypeID INT,
            contentTypeName TEXT,
            contentTypeDescription TEXT,
            entityName TEXT,
            outsideOriginEmail TEXT,
            outsideRecievingEmail TEXT,
            authorType TEXT,
            authorPositionType TEXT,
            authorServiceLocation TEXT,
            lastViewed DATETIME NOT NULL DEFAULT (DATETIME('now'))
        )"},
        {74, "predefinedText", R"(
            predefinedTextID INT NOT NULL,
            messageDetailID INT NOT NULL,
            textKey TEXT,
            orderID INT,
            isInternal BOOLEAN,
            usePrompt BOOLEAN,
            param1 TEXT,
            param2 TEXT,
            param3 TEXT,
            param4 TEXT,
            param5 TEXT
        )"},
        {75, "attachedFile", R"(
            messageDetailID INT NOT NULL,
            fileID INT NOT NULL,
            name TEXT,
            contentType TEXT,
            isInternal BOOLEAN DEFAULT FALSE
        )"},
        // Each work order has its own copy of its custom questions.
        {76, "messageDynamicTemplate", R"(
            dynamicTemplateID INT NOT NULL,
            messageID INT NOT NULL,
            name TEXT,
            heading TEXT,
            downloadTime DATETIME,
            defaultOrderID TEXT,
            isInternal BOOLEAN,
            orderID INT,
            PRIMARY KEY(dynamicTemplateID, messageID),
            FOREIGN KEY(messageID) REFERENCES message(messageID)
        )"},
        {77, "messageDynamicTemplateType", R"(
            dynamicTemplateID INT NOT NULL,
            messageID INT NOT NULL,
            typeID INT NOT NULL,
            FOREIGN KEY(messageID) REFERENCES message(messageID),
            FOREIGN KEY(dynamicTemplateID) REFERENCES messageDynamicTemplate(dynamicTemplateID)
        )"},
        {78, "messageDynamicQuestion", R"(
            dynamicQuestionID INT NOT NULL,
            dynamicTemplateID INT NOT NULL,
            messageID INT NOT NULL,
            questionTypeID INT,
            prompt TEXT,
            required BOOLEAN,
            answer TEXT,
            orderID INT,
            PRIMARY KEY(dynamicQuestionID, dynamicTemplateID, messageID),
            FOREIGN KEY(messageID) REFERENCES message(messageID),
            FOREIGN KEY(dynamicTemplateID) REFERENCES messageDynamicTemplate(dynamicTemplateID)
        )"},
        {79, "messageDynamicQuestionPossibleAnswer", R"(
            dynamicQuestionID INT NOT NULL,
            dynamicAnswerID INT NOT NULL,
            messageID INT NOT NULL,
            prompt TEXT,
            orderID INT NOT NULL,
            PRIMARY KEY(dynamicQuestionID, dynamicAnswerID, messageID),
            FOREIGN KEY(messageID) REFERENCES message(messageID),
            FOREIGN KEY(dynamicQuestionID) REFERENCES messageDynamicQuestion(dynamicQuestionID)
        )"},
        {80, "messageDynamicQuestionOptions", R"(
            dynamicQuestionID INT NOT NULL,
            messageID INT NOT NULL,
            optionKey TEXT NOT NULL,
            optionValue TEXT,
            PRIMARY KEY(dynamicQuestionID, messageID, optionKey),
            FOREIGN KEY(messageID) REFERENCES message(messageID),
            FOREIGN KEY(dynamicQuestionID) REFERENCES messageDynamicQuestion(dynamicQuestionID)
        )"},
        {81, "customMessageStatusType", R"(
            customMessageStatusTypeID INT PRIMARY KEY,
            name TEXT,
            visibleToClient BOOLEAN NOT NULL DEFAULT TRUE,
            countsAsCompleted BOOLEAN NOT NULL DEFAULT FALSE,
            completesDetails BOOLEAN NOT NULL DEFAULT FALSE,
            orderID INT NOT NULL DEFAULT 0
        )"},
        {82, "customMessageStatusTypeOrigin", R"(
            customMessageStatusTypeID INT,
            originTypeID INT,
            FOREIGN KEY(customMessageStatusTypeID) REFERENCES customMessageStatusType(customMessageStatusTypeID),
            PRIMARY KEY(customMessageStatusTypeID, originTypeID)
        )"},
        {83, "inboxSettings", R"(
            personID INT PRIMARY KEY,
            numMessages INT,
            sortType INT
        )"},
        {84, "priority", R"(
            priorityID INT PRIMARY KEY,
            priorityName TEXT NOT NULL,
            orderID INT NOT NULL,
            entityTypeID INT,
            serviceProviderID INT
        )"},
        {85, "messageSublocation", R"(
            messageID INT,
            sublocationID INT,
            sublocationName TEXT,
            sectionID INT,
            sectionName TEXT
        )"},
        // The custom answers given with a thread entry, as texts.
        {86, "messageDetailDynamicInspectionAnswer", R"(
            messageDetailID INT NOT NULL,
            dynamicTemplateID INT NOT NULL,
            templateName TEXT,
            templateHeading TEXT,
            prompt TEXT,
            answer TEXT,
            orderID INT,
            FOREIGN KEY(messageDetailID) REFERENCES messageDetail(messageDetailID)
        )"},
    };
    // A table added to this list is created at once only in an empty store. One that already has
    // tables gets it through a migration step such as ensureTables(), which looks it up here by
    // its exact name, so the name must be unique across the topics.
    return tables;
}

} // namespace vz::schema
