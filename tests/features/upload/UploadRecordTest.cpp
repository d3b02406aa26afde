/*
 * Checks the fields of an upload record without sending it. Each test shapes an inspection in
 * progress, builds the record for the signed-in user and compares the resulting "name=value" lines
 * with the exact list expected, so a surplus field fails as well as a missing one. One test covers
 * the fields of the inspection as a whole, the other the numbered fields of its entries.
 */
#include "UploadFixture.h"

#include "devserver/data/Demo.h"
#include "features/upload/UploadAnswer.h"
#include "features/upload/UploadRecord.h"
#include "model/Constants.h"
#include "model/people/CurrentUser.h"
#include "store/pictures/PictureUtils.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vz::test {
namespace {

using namespace dev;

class UploadRecordTest : public UploadFixture {
protected:
    /// "name=value" for the fields that are sent and whose name matches.
    QStringList sent(const Inspection& inspection, const QString& names)
    {
        QStringList lines;
        // The pattern must match the whole name, not a part of it. A null value means the field is
        // not sent, whereas an empty one still gives a line that ends in the equals sign.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(names));
        for (const auto& [name, value] : uploadRecord(inspection, *data.currentUser())) {
            if (!value.isNull() && pattern.match(name).hasMatch())
                lines.append(name + u'=' + value);
        }
        return lines;
    }
};

TEST_F(UploadRecordTest, SpeaksAsTheServerExpectsAndLeavesOutWhatIsAbsent)
{
    QCoreApplication::setApplicationVersion(u"1.2"_s);
    const auto inspection = startInspection();
    // 20:05 on 16 March is expected as 03/17/26 12:05 AM, four hours later and so on the next day;
    // useSLTimezoneForCompletedDate=true goes with it.
    inspection->setCompletedDate(QDateTime({2026, 3, 16}, {20, 5}));
    inspection->setClientNotes(u""_s);
    inspection->setHiddenNotes(u"Ask for the key"_s);
    inspection->setSignoffPassword(u""_s);
    inspection->setAllUnratedSSAServicesRating(Constants::DEFAULT_RATING);
    inspection->setAllUnratedServicesRating(Constants::NA_RATING);
    inspection->setClientSignaturePaths(u"200 100 M 20 80 L 70 30 "_s);
    inspection->setVerivezevSignaturePaths(u"0 0 "_s);

    // The lookahead leaves out names that begin with inspectionUID or templateTime; every other
    // field that is sent must be in the list.
    EXPECT_THAT(sent(*inspection, u"(?!inspectionUID|templateTime).*"_s),
                testing::UnorderedElementsAreArray<QString>({
                    "origin=undetermined  1.2",
                    "serviceLocationID=103",
                    "scheduledDate=03/16/26 09:30 AM",
                    "completedDate=03/17/26 12:05 AM",
                    "useSLTimezoneForCompletedDate=true",
                    "typeid=1",
                    "inspectedBy=12",
                    "advancedInspection=false",
                    "numJobTemplates=1",
                    "JT=40",
                    "numCQTemplates=0",
                    "CQT=",
                    "numSSATemplates=0",
                    "SSAT=",
                    "clientNotes=",
                    "internalNotes=Ask for the key",
                    "hasClientSignature=true",
                    "approvedByFirstName=",
                    "approvedByLastName=",
                    "partial=false",
                    "unrated=NA",
                    "unratedSSA=Default",
                    "userName=field",
                    "password=fe9d483299598c8a8a7727714d57daa4",
                    "m=saveInspectionV4",
                    "syncInspectionUpload=true",
                    "useSeparateNotificationThread=true",
                }));
}

// Entries are numbered across the services: 1 is the first service, 2 its last tracking item, 3
// the last service. Items with nothing entered take no number. An attached file gets the negative
// entry number as its id, hence DFID_2=-2.
TEST_F(UploadRecordTest, NumbersEveryEntryWhateverTheFilterShowsAndNamesOnlyPicturesThatAreThere)
{
    const auto inspection = startInspection();
    const auto counter = inspection->serviceList().first();
    const QString picture = PictureUtils::savePictureToDisk("jpeg", PictureUtils::picturePrefix);
    // No such file was saved on the device, so entry 1 is sent without file fields.
    counter->currentDetail()->setImageURL(u"app-storage:/images/received.jpg"_s);
    counter->currentDetail()->setRating(make<CustomRating>());
    counter->trackingItems().last()->currentDetail()->setImageURL(picture);
    inspection->serviceList().last()->currentDetail()->setNotes(u"Wet"_s);
    inspection->addDetails();
    // These ids are set on filed entries, which exist only after addDetails. The sublocation -1 is
    // left out of the record, while the rating -1 is sent as DR_3=-1.
    counter->details().first()->setSublocationID(u"-1"_s);
    inspection->serviceList().last()->details().first()->setSectionID(u"8"_s);
    inspection->serviceList().last()->details().first()->setRatingID(u"-1"_s);
    // The filter hides every service, yet all three entries must still appear with their numbers.
    inspection->serviceList().setFilter([](const auto&) { return false; });

    EXPECT_THAT(sent(*inspection, u"D[A-Z]+_.*"_s),
                testing::ElementsAre("DJTS_1=4001", "DJTS_2=4001", "DTI_2=502", "DFID_2=-2",
                                     "DFN_2=" + PictureUtils::fileNameOf(picture), "DJTS_3=4003", "DSID_3=8",
                                     "DN_3=Wet", "DR_3=-1"));
}

} // namespace
} // namespace vz::test
