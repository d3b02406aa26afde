/*
 * Checks how the server takes in an inspection: first a record of form fields, then its pictures
 * and signature as separate uploads, tied to it by the inspectionID in the answer to the record.
 * sendRecord() posts a valid record with a test's changes laid over it, and sendFile() posts one
 * file and returns the status. The tests then look into the server's own list of inspections, so
 * they see what was kept and not just what was answered.
 */
#include "ServerTest.h"
#include "devserver/Paths.h"
#include "model/Constants.h"

namespace vz::test {
namespace {

namespace paths = dev::paths;

// The length is given because the data has a null byte inside, where a plain C string would end.
// It also holds line ends and a double dash, which are what a multipart body is divided by, so a
// careless split would cut the picture.
const QByteArray jpeg("\xff\xd8\r\n--\0\r\n\r\n\xff\xd9", 13);

class Upload : public ServerTest {
protected:
    XmlElement sendRecord(const Map<QString>& changes = {})
    {
        // The number after the underscore gathers fields into one detail: 1 is a rated service, 2
        // is a tracking item whose picture has the file id -2.
        Map<QString> record{
            {"m", "saveInspectionV4"},
            {"userName", demo::field.userName},
            {"password", md5Hex(demo::password)},
            {"inspectionUID", "uid-1"},
            {"serviceLocationID", demo::birchStreet.id},
            {"completedDate", "02/29/28 12:05 AM"},
            {"hasClientSignature", "true"},
            {"DI_5204", "l5204:Belt: 1 + 1 & é"},
            {"DJTS_1", demo::cleanCounter.id},
            {"DR_1", demo::needsWork.id},
            {"DJTS_2", demo::cleanCounter.id},
            {"DTI_2", demo::countertop.id},
            {"DFID_2", "-2"},
        };
        // A change replaces the value of the same name. An empty value does not remove the field;
        // it is sent empty.
        record.insert(changes);
        FormFields fields;
        for (const auto& [name, value] : record.asKeyValueRange())
            fields.append({name, value});
        // An answer that does not parse becomes an empty element, so a test can send a faulty
        // record and ignore what comes back.
        return XmlElement::parse(post(paths::inspectionRecord, fields).body).value_or(XmlElement());
    }

    int sendFile(const QString& path, const QString& inspectionID, int fileID, const QString& password = demo::password)
    {
        // The name is spelled passWord for files but password for the record.
        const FormFields fields{{"userName", demo::field.userName},
                                {"passWord", md5Hex(password)},
                                {"inspectionID", inspectionID},
                                {"slID", demo::birchStreet.id},
                                {"fileID", QString::number(fileID)}};
        return send(uploadRequest(urlOf(path), fields, {"fileData", "IMG1.jpg", jpeg})).status;
    }

    // A reference to the live list, so it shows each upload as soon as the server has answered.
    QList<dev::UploadedInspection>& inspections = server.world().inspections;
};

TEST_F(Upload, KeepsTheRecordParsedAndIsCompleteWithItsFiles)
{
    const QString id = sendRecord({{"confirmedByName", "client"}, {"confirmedByPassMD5", md5Hex(demo::password)}})
                           .child(u"inspectionID")
                           .text;
    ASSERT_EQ(inspections.size(), 1);
    const dev::UploadedInspection& inspection = inspections.first();
    // 12:05 AM is five minutes past midnight, so the hour is 0, and the year 28 is read as 2028, a
    // leap year that has a 29 February.
    EXPECT_EQ(inspection.completedDate, QDateTime({2028, 2, 29}, {0, 5}, Qt::UTC));
    // Only the first colon divides the field: "l5204" goes and the later colon stays in the
    // answer. The plus, the ampersand and the accent must survive the form encoding.
    EXPECT_EQ(inspection.answers.value(u"5204"_s), u"Belt: 1 + 1 & é"_s);
    // The confirming name and password are resolved to the person they belong to.
    EXPECT_EQ(inspection.confirmedByID, demo::client.personID);
    ASSERT_EQ(inspection.details.size(), 2);
    EXPECT_EQ(inspection.details[0].ratingID, demo::needsWork.id);
    EXPECT_EQ(inspection.details[1].trackingItemID, demo::countertop.id);

    EXPECT_EQ(sendFile(paths::inspectionPicture, id, -2), 200);
    // The record announced a client signature besides picture -2, so the picture alone does not
    // complete it.
    EXPECT_FALSE(inspection.isComplete());
    EXPECT_EQ(sendFile(paths::inspectionSignature, id, 2), 200);
    EXPECT_TRUE(inspection.isComplete());
    EXPECT_EQ(inspection.pictures.value(-2).bytes, jpeg);
}

TEST_F(Upload, WhatComesAgainIsNotDoubledAndLosesNoPicture)
{
    const QString id = sendRecord().child(u"inspectionID").text;
    sendFile(paths::inspectionPicture, id, -2);
    sendFile(paths::inspectionPicture, id, -2);
    // The same inspectionUID gives the same id. This repeat has an empty DFID_2, yet the detail
    // keeps -2 below, so a record sent again does not detach its picture. A new UID makes a second
    // inspection.
    EXPECT_EQ(sendRecord({{"DFID_2", {}}}).child(u"inspectionID").text, id);
    EXPECT_NE(sendRecord({{"inspectionUID", "uid-2"}}).child(u"inspectionID").text, id);

    ASSERT_EQ(inspections.size(), 2);
    EXPECT_EQ(inspections[0].pictures.size(), 1);
    EXPECT_EQ(inspections[0].details[1].pictureID, -2);
}

TEST_F(Upload, RefusesAWrongCredentialAMissingRightAndAFaultyRecord)
{
    EXPECT_EQ(sendRecord({{"password", md5Hex(u"old")}}).name, u"xml_error"_s);
    // The credential stays right and just the role is missing, hence FAILURE here and xml_error
    // above.
    server.world().account(demo::field.userName)->roles.removeOne(Constants::ROLE_ID_ALLOW_ADVANCEDINSPECTIONS);
    EXPECT_EQ(sendRecord({{"advancedInspection", "true"}}).name, u"FAILURE"_s);
    sendRecord({{"inspectionUID", {}}});
    sendRecord({{"completedDate", "2026-03-16 09:30"}});
    sendRecord({{"DI_5204", "Belt"}});
    // Counts the three faulty records: no UID, a date in another format, and an answer without a
    // colon. The two refusals before them are not among the rejections.
    EXPECT_EQ(server.takeRejections().size(), 3);
    EXPECT_TRUE(inspections.isEmpty());
}

TEST_F(Upload, TakesNoFileThatHasNoPlace)
{
    const QString id = sendRecord().child(u"inspectionID").text;
    EXPECT_EQ(sendFile(paths::inspectionPicture, id, -2, u"old"_s), 403);
    EXPECT_EQ(sendFile(paths::inspectionPicture, u"7"_s, -2), 404);
    // The record names picture -2, so there is no detail for -1. A signature is refused under -2,
    // whereas 2 is accepted in the first test.
    EXPECT_EQ(sendFile(paths::inspectionPicture, id, -1), 400);
    EXPECT_EQ(sendFile(paths::inspectionSignature, id, -2), 400);
    EXPECT_EQ(server.takeRejections().size(), 2);
    EXPECT_TRUE(inspections[0].pictures.isEmpty() && inspections[0].signatures.isEmpty());
}

} // namespace
} // namespace vz::test
