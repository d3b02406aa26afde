/*
 * Saves past inspections through InspectionDAO and checks the rows and picture files that result.
 * The builders make records from small numbers: listRow gives the bare inspection, and download
 * adds two lines, a picture and a form with two questions. A save marked as a download goes
 * through saveDownload, which waits for its callback and reports the outcome. Such a save replaces
 * the stored lines and questions as a whole, whereas a plain save leaves them alone when it brings
 * none. Pictures become files, and the records keep their paths.
 */
#include "model/reports/PastInspection.h"
#include "platform/storage/DurableFile.h"
#include "store/InspectionDAO.h"
#include "store/pictures/PictureUtils.h"
#include "support/store/StoreFixture.h"

namespace vz::test {
namespace {

const QString here = u"1"_s;

/// Gives every text field a value of its own, so that swapped columns show.
template <typename R>
Ref<R> withTexts(std::initializer_list<QStringView> fields)
{
    auto record = make<R>();
    // The field "notes", for example, gets the text "the notes".
    for (const QStringView field : fields)
        record->setFieldValue(field, u"the %1"_s.arg(field));
    return record;
}

// Walks the record type's own field list, so a newly added field is compared without a change
// here. Nested records, objects and lists are skipped, and the tests check those separately.
void expectSamePlainFields(const Record& loaded, const Record& saved)
{
    for (const Field& field : saved.recordType().fields()) {
        const Value value = field.read(saved);
        if (!value.getIf<Ref<Record>>() && !value.getIf<Ref<Object>>() && !value.getIf<Ref<ValueList>>()) {
            EXPECT_EQ(field.read(loaded), value) << qPrintable(field.name);
        }
    }
}

Ref<PastInspection> listRow(int id, const QString& slID = here)
{
    auto inspection = withTexts<PastInspection>({u"notes", u"clientNotes", u"hiddenNotes", u"planOfAction"});
    inspection->setId(QString::number(id));
    inspection->setServiceLocationID(slID);
    // The id doubles as the day in May, so it must be from 1 to 31, and a higher id means a newer
    // inspection.
    inspection->setCompletedDate(QDateTime(QDate(2024, 5, id), QTime(8, 0)));
    inspection->setScoreFormat(u"2"_s);
    return inspection;
}

Ref<PastInspectionDetail> line(int inspectionID, int id, double percentage)
{
    auto line = withTexts<PastInspectionDetail>({u"serviceName", u"description", u"notes", u"frequencyName",
                                                 u"areaTypeName", u"specialistTypeName", u"sublocationName",
                                                 u"sectionName", u"customRatingID", u"customRatingName",
                                                 u"customRatingAbbreviation", u"colorHex", u"picturePath"});
    line->setId(QString::number(id));
    line->setInspectionID(QString::number(inspectionID));
    line->setPercentage(percentage);
    line->setWeight(2);
    // A line is deficient as soon as it falls short of the full score, so 0.5 is and 1 is not.
    line->setDeficient(percentage < 1);
    return line;
}

Ref<DynamicQuestion> question(int id, int orderID)
{
    auto question = withTexts<DynamicQuestion>({u"prompt", u"answer"});
    question->setId(id);
    question->setType(DynamicQuestion::QUESTION_TYPE_RADIO);
    question->setOrderID(orderID);
    question->setRequired(true);
    return question;
}

Ref<PastInspection> download(int id, const QString& slID = here)
{
    auto inspection = listRow(id, slID);
    inspection->setDetails({line(id, id * 10 + 2, 1), line(id, id * 10 + 1, 0.5)});
    inspection->details().first()->setPicture("line");
    const auto form = withTexts<DynamicInspectionTemplate>({u"name", u"headingText", u"defaultOrderID"});
    form->setId(u"5"_s);
    form->setIsInternal(true);
    // The order ids are 10 and 9, so question 2 must come first. Sorted as text, "10" would come
    // before "9" and the order would be wrong.
    form->setQuestions({question(1, 10), question(2, 9)});
    inspection->setCustomQuestions({form});
    return inspection;
}

class PastInspectionStoreTest : public StoreFixture {
protected:
    /// Whether it was stored; exactly one of the callbacks must say so.
    bool saveDownload(const Ref<PastInspection>& inspection)
    {
        // Collects every callback instead of the last one, so that a second call, or both kinds,
        // shows up in the size.
        std::vector<bool> outcomes;
        dao.savePastInspection(inspection, true, {&receiver, [&] { outcomes.push_back(true); }},
                               {&receiver, [&] { outcomes.push_back(false); }});
        EXPECT_TRUE(waitFor([&] { return !outcomes.empty(); }));
        // Lets the remaining writes finish, so that a surplus callback has a chance to arrive
        // before the count.
        waitForWrites();
        EXPECT_EQ(outcomes.size(), 1);
        return outcomes.at(0);
    }

    // Gives no value when the file cannot be read, so comparing it with the expected bytes simply
    // fails.
    static std::optional<QByteArray> pictureAt(const QString& path)
    {
        return readFile(PictureUtils::resolvePicturePath(path));
    }

    InspectionDAO dao;
};

TEST_F(PastInspectionStoreTest, ADownloadReadsBackWholeWithItsPicturesAsFiles)
{
    const auto saved = download(1);
    saved->setType(make<Type>(u"3"_s));
    saved->setPartial(true);
    saved->setSignoffDate(clock.now().addDays(1));
    saved->setInspectedBy(make<PersonBase>(u"7"_s, make<Name>(u"Ann"_s, u"Lee"_s)));
    saved->setSignoffName(make<Name>(u"Bo"_s, u"Ray"_s));
    saved->setConfirmedBy(make<Name>(u"Cy"_s, u"Fox"_s));
    saved->setClientSignature("client");
    saved->setVerivezevSignature("staff");
    saved->details().setFilter([](const auto& line) { return line->deficient(); });
    ASSERT_TRUE(saveDownload(saved));
    saved->details().clearFilter();
    // A record read from the store counts as loaded, so the flag has to match before the plain
    // fields are compared.
    saved->setLoaded(true);
    // The pictures just stored are in use, so the clean-up must leave them in place.
    dao.cleanUpDB();
    waitForWrites();

    const auto loaded = dao.loadPastInspection(u"1"_s);
    ASSERT_TRUE(loaded);
    expectSamePlainFields(*loaded, *saved);
    EXPECT_EQ(loaded->type()->id(), u"3"_s);
    EXPECT_EQ(loaded->inspectedBy()->name()->toString(), u"Ann Lee"_s);
    EXPECT_EQ(loaded->signoffName()->toString(), u"Bo Ray"_s);
    EXPECT_EQ(loaded->confirmedBy()->toString(), u"Cy Fox"_s);
    EXPECT_EQ(pictureAt(loaded->clientSignaturePath()), "client");
    EXPECT_EQ(pictureAt(loaded->verivezevSignaturePath()), "staff");

    ASSERT_EQ(loaded->details().size(), 2);
    // The picture path is among these fields, so saving must also have put the new path into the
    // saved record.
    expectSamePlainFields(*loaded->details().first(), *saved->details().first());
    expectSamePlainFields(*loaded->details().last(), *saved->details().last());
    EXPECT_EQ(pictureAt(loaded->details().first()->picturePath()), "line");

    ASSERT_EQ(loaded->customQuestions().size(), 1);
    const auto form = loaded->customQuestions().first();
    expectSamePlainFields(*form, *saved->customQuestions().first());
    ASSERT_EQ(form->questions().size(), 2);
    expectSamePlainFields(*form->questions().first(), *question(2, 9));
}

// Inspection 3 belongs to another location, which leaves 2 and then 1, by completion date.
TEST_F(PastInspectionStoreTest, TheListIsNewestFirstWithStoredScoresAndNoLines)
{
    const auto unscored = listRow(2);
    unscored->setServiceScore(0);
    for (const auto& inspection : {download(1), unscored, listRow(3, u"2"_s)})
        dao.savePastInspection(inspection);
    waitForWrites();

    const auto list = dao.loadPastInspectionsByServiceLocationID(here);
    ASSERT_EQ(list.size(), 2);
    // The score of 0 set above does not count: without lines there is nothing to score, and the
    // result is not a number.
    EXPECT_TRUE(std::isnan(list.first()->serviceScore()));
    EXPECT_TRUE(list.first()->inspectedBy()->id().isNull());
    // Lines with 1 and 0.5 and equal weights average 0.75, so 75. The score is there although the
    // list loads no lines.
    EXPECT_EQ(list.last()->serviceScore(), 75);
    // The questions are null and not empty, which marks them as not loaded.
    EXPECT_TRUE(list.last()->details().isEmpty() && list.last()->customQuestions().isNull());

    const auto full = dao.loadPastInspectionsByServiceLocationID(here, true, true).last();
    EXPECT_EQ(full->details().size(), 2);
    EXPECT_EQ(full->customQuestions().size(), 1);
    EXPECT_FALSE(dao.loadPastInspection(u"4"_s));
}

// The first plain save has no lines or questions set and the second has empty lists; neither may
// delete the stored rows. The same empty record saved as a download does delete them.
TEST_F(PastInspectionStoreTest, OnlyADownloadCanEmptyTheLinesAndQuestions)
{
    ASSERT_TRUE(saveDownload(download(1)));
    const auto empty = listRow(1);
    empty->setDetails({});
    empty->setCustomQuestions({});
    dao.savePastInspection(listRow(1));
    dao.savePastInspection(empty);
    EXPECT_EQ(countRows(u"pastinspectiondetail"_s), 2);
    EXPECT_EQ(countRows(u"pastInspectionDynamicInspectionQuestion"_s), 2);

    ASSERT_TRUE(saveDownload(empty));
    EXPECT_EQ(countRows(u"pastinspectiondetail"_s), 0);
    EXPECT_EQ(countRows(u"pastInspectionDynamicInspectionQuestion"_s), 0);
}

// Two causes are tried in turn: first the picture cannot be written, then the rows cannot be.
// Neither may leave an inspection behind.
TEST_F(PastInspectionStoreTest, ADownloadThatCannotBeStoredWhollyFailsAndStoresNothing)
{
    const QString inTheWay = device.dataFolder + "/images"_L1;
    ASSERT_TRUE(writeFileDurably(inTheWay, "not a folder"));
    const auto inspection = download(1);
    EXPECT_FALSE(saveDownload(inspection));
    // The failed save must leave the bytes in the record, or a second attempt would have no
    // picture to store.
    EXPECT_EQ(inspection->details().first()->picture(), "line");

    // With the folder free again, the next failure can come only from the form that is listed
    // twice.
    ASSERT_TRUE(removeFileDurably(inTheWay));
    inspection->customQuestions().append(inspection->customQuestions().first());
    EXPECT_FALSE(saveDownload(inspection));
    EXPECT_EQ(countRows(u"pastinspection"_s), 0);
}

TEST_F(PastInspectionStoreTest, WhatTheServerNoLongerListsGoesWithItsLinesAndPictures)
{
    const auto removed = download(1);
    for (const auto& inspection : {removed, download(2), download(3), download(4, u"2"_s)})
        ASSERT_TRUE(saveDownload(inspection));

    // The bracket and the OR in this list must not become part of the SQL condition. Only
    // inspection 1 goes; 2 and 3 are listed, and 4 belongs to another location.
    dao.removeOldPastInspections(here, u"2,3,0) OR (1"_s);
    dao.cleanUpDB();
    EXPECT_EQ(countRows(u"pastinspection"_s), 3);
    EXPECT_FALSE(PictureUtils::isPictureInImagesDirectory(removed->details().first()->picturePath()));

    // A null list means that the server lists nothing, so the location loses all its inspections.
    dao.removeOldPastInspections(here, {});
    for (const QString& table :
         {u"pastinspection"_s, u"pastinspectiondetail"_s, u"pastInspectionDynamicInspectionTemplate"_s,
          u"pastInspectionDynamicInspectionQuestion"_s})
        EXPECT_EQ(query(u"SELECT DISTINCT pastInspectionID FROM "_s + table).texts(), QStringList(u"4"_s));
}

} // namespace
} // namespace vz::test
