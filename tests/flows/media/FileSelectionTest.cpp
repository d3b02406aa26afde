/*
 * Follows pictures and files from the camera, the photo library, the file dialog and the choosers
 * of Android and Dropbox to the answer that the caller gets. A request is started through `ask()`,
 * and `note()` turns its outcome into a short word or text in `answers` while `last` keeps the
 * event. Camera files are built here pixel by pixel with an EXIF orientation, so that the stored
 * result can be compared with the upright picture. The later fixtures open the screen of one saved
 * picture and check what replacing or deleting it does to the files.
 */
#include "model/inspection/Inspection.h"
#include "model/templates/InspectionDetail.h"
#include "shell/pictures/CameraImageView.h"
#include "shell/pictures/PicturePipeline.h"
#include "store/InspectionDAO.h"
#include "store/pictures/PictureUtils.h"
#include "support/Faults.h"
#include "support/Printers.h"
#include "support/ScriptedExtension.h"
#include "support/app/AppFixture.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Status = Permission::Status;
using namespace FileSelectionUtil;

/// Red grows to the right and green downwards, so that every turn and every mirror image looks different.
QImage uprightPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        // Integer arithmetic keeps both ramps within 0 to 254: in a picture 1400 wide, column 700
        // has red 127 and the last column 254. Blue stays at 60.
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(255 * x / size.width(), 255 * y / size.height(), 60));
    }
    return image;
}

/// How a file lays out the upright picture, for each EXIF orientation in turn: its rows are the picture's columns
/// when `transposed`, and its first pixel is at the picture's right or bottom edge as the other two say.
struct StoredRows {
    // When set, the stored width is the upright height and the other way round.
    bool transposed;
    bool fromRight;
    bool fromBottom;
};

// The position matters: EXIF counts orientations from 1, so orientation 6 is the sixth entry,
// transposed and read from the right.
const StoredRows storedRows[]{{false, false, false}, {false, true, false}, {false, true, true}, {false, false, true},
                              {true, false, false},  {true, true, false},  {true, true, true},  {true, false, true}};

/// The pixel of the upright picture that a camera stores at (x, y) when it tags its file with the orientation.
QPoint uprightPixelOf(int orientation, int x, int y, QSize upright)
{
    // The orientation must lie between 1 and 8. For 6 and an upright picture of 1400 by 1050, the
    // stored pixel (10, 0) is first swapped to (0, 10) and then counted from the right, which
    // gives (1399, 10). The first stored row is thus the right edge read downwards.
    const StoredRows rows = storedRows[orientation - 1];
    const QPoint point = rows.transposed ? QPoint(y, x) : QPoint(x, y);
    return {rows.fromRight ? upright.width() - 1 - point.x() : point.x(),
            rows.fromBottom ? upright.height() - 1 - point.y() : point.y()};
}

/// A JPEG file as a camera writes it: its rows as the sensor saw them, and the way to turn them upright in EXIF.
QByteArray cameraJpeg(const QImage& upright, int orientation)
{
    // The last four orientations swap the sides, so 1400 by 1050 is stored as 1050 by 1400.
    // Without this, the lookup below would run outside the upright picture.
    const QSize size = storedRows[orientation - 1].transposed ? upright.size().transposed() : upright.size();
    QImage stored(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            stored.setPixel(x, y, upright.pixel(uprightPixelOf(orientation, x, y, upright.size())));
    }
    // APP1: "Exif", a big-endian TIFF header, and one IFD whose only entry is the Orientation tag (a SHORT).
    const QByteArray app1 = QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00")
                            + char(orientation) + QByteArray(6, 0);
    // The first two bytes of a JPEG are its start marker, and the segment has to follow them
    // directly. The stored rows are left as the sensor saw them; only the tag tells how to turn
    // them.
    return PicturePipeline::encodeJpeg(stored, 95).insert(2, app1);
}

/// The largest difference in any channel of any pixel.
int largestDifference(const QImage& image, const QImage& expected)
{
    // Both pictures must have the same size, which the caller asserts first, since the loops go by
    // `image` alone. Taking the largest difference rather than an average lets a single wrong
    // pixel show.
    int largest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

class FileSelection : public AppFixture {
protected:
    explicit FileSelection(FormFactor formFactor = FormFactor::Phone) : AppFixture(formFactor) {}

    /// Notes "cancelled", "failed", or the failure's text where one is told, "picture" for a stored one, or the URL of
    /// any other file.
    Answer note()
    {
        // Bound to `device`. The event is kept whole in `last`, because the tests need its URL and
        // local file and because a stored picture is protected while its answer is kept.
        return {&device, [this](const FileSelectionEvent& event) {
                    last = event;
                    const QString failure = FileSelectionUtil::failureText(event);
                    // Completion is tested first, then cancelling; what remains is a failure. It
                    // is noted by its own text, or as "failed" when there is none to tell.
                    if (event.isComplete())
                        answers << (PictureUtils::isPictureInImagesDirectory(event.url) ? u"picture"_s : event.url);
                    else if (event.type == FileSelectionEvent::SELECTION_CANCELLED)
                        answers << u"cancelled"_s;
                    else
                        answers << (failure.isEmpty() ? u"failed"_s : failure);
                }};
    }

    // Takes a plain function pointer, so that `takePicture`, `browseCameraRoll` and `selectFile`
    // can be passed by name.
    void ask(void (*request)(QQuickItem*, Answer))
    {
        request(app().navigator().activeView(), note());
        ui.settle();
    }

    // Gives an empty list when the folder does not exist yet, so it can be asked before anything
    // is stored.
    QStringList storedFiles() const { return QDir(device.dataFolder + "/images"_L1).entryList(QDir::Files); }

    // Collects over several requests; a test that wants to start afresh has to empty it.
    QStringList answers;
    FileSelectionEvent last{};
};

TEST_F(FileSelection, APhotoIsStoredSmallAndOutlivesACleanUpWhileItsAnswerIsKept)
{
    // Four times the stored size on each side, so 2800 by 2100 becomes 700 by 525.
    QImage large(2800, 2100, QImage::Format_RGB32);
    large.fill(Qt::darkGreen);
    cameraSeesFile(u"view.jpg"_s, PicturePipeline::encodeJpeg(large, 90));
    ask(takePicture);
    ui.tap("shutterButton");
    // Nothing is named as in use, and no inspection holds the photo yet. It survives only because
    // `last` still keeps the answer.
    PictureUtils::deleteUnusedPictures({});
    waitForWrites();

    EXPECT_THAT(answers, ElementsAre(u"picture"_s));
    EXPECT_TRUE(last.url.startsWith("app-storage:/images/IMG"_L1));
    EXPECT_EQ(QImage(last.localFile, "jpeg").size(), QSize(700, 525));
    EXPECT_FALSE(camera.isRunning);
    EXPECT_THAT(ui.stage().openPopUps(), IsEmpty());
}

TEST_F(FileSelection, APhotoIsStoredUprightWhicheverWayTheCameraTaggedIt)
{
    // Twice the stored size on each side, so the expected picture is a plain halving and its sides
    // show whether a turn was missed.
    const QImage upright = uprightPicture({1400, 1050});
    const QImage expected = upright.scaled(700, 525, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        userPicks({fileWith(u"tagged%1.jpg"_s.arg(orientation), cameraJpeg(upright, orientation))});
        ask(browseCameraRoll);
        // Each round adds one answer, so the count equals the orientation once this round has
        // finished.
        ui.waitUntil([&] { return answers.size() == orientation; });

        const QImage stored(last.localFile, "jpeg");
        ASSERT_EQ(stored.size(), expected.size());
        // The tolerance leaves room for scaling and for two rounds of JPEG compression. A missed
        // mirroring would differ by up to about 254 at the edges, far beyond it.
        EXPECT_LE(largestDifference(stored, expected), 24);
    }
}

TEST_F(FileSelection, EveryWayToEndWithoutAPictureIsAnswered)
{
    // The camera has nothing to show yet, so leaving its failure notice is answered as "failed".
    // Once it shows a photo, going back counts as cancelled, as does a library from which nothing
    // is picked.
    ask(takePicture);
    EXPECT_TRUE(ui.shows("cameraFailure"));
    ui.tap("cancelButton");
    cameraSeesPhoto();
    ask(takePicture);
    ui.back();
    ask(browseCameraRoll);
    // Takes the answers out and leaves the list empty for the second half.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(u"failed"_s, u"cancelled"_s, u"cancelled"_s));

    // Used up one per request: a file that is no picture, a path that does not exist, and a good
    // photo that meets a full disk.
    userPicks({fileWith(u"damaged.jpg"_s, "no picture"), u"/no/such.png"_s, photoFile()});
    ask(browseCameraRoll);
    ask(browseCameraRoll);
    {
        // Earlier writes must be through before the disk is full, or they would fail in place of
        // the one under test. The block ends the shortage again.
        waitForWrites();
        const FullDisk fullDisk;
        ask(browseCameraRoll);
    }
    const QString unreadable = text("air.error.PictureUnreadable");
    EXPECT_THAT(answers, ElementsAre(unreadable, unreadable, text("air.error.PictureNotStored")));
    // The failed write must not leave part of a file behind either.
    EXPECT_THAT(storedFiles(), IsEmpty());
    EXPECT_THAT(ui.stage().openPopUps(), IsEmpty());
}

TEST_F(FileSelection, ARefusedPermissionFailsOnceItHasBeenExplained)
{
    userPicks({photoFile()});
    // Undecided, so that the request has to ask for the permission and wait for the answer.
    picker.permission = Status::NotDetermined;
    const auto answerWith = [this](Status status) {
        ask(browseCameraRoll);
        picker.answerRequest(status);
        ui.settle();
    };

    // While the explanation is open the caller has no answer yet; "failed" follows once it is
    // dismissed. The next refusal, with an unknown status, fails without a button to tap.
    answerWith(Status::Denied);
    EXPECT_TRUE(ui.shows(text("air.error.CameraPermissionsRequired")));
    EXPECT_THAT(answers, IsEmpty());
    ui.tap("okButton");
    answerWith(Status::Unknown);
    answerWith(Status::Authorized);

    EXPECT_THAT(answers, ElementsAre(u"failed"_s, u"failed"_s, u"picture"_s));
}

TEST_F(FileSelection, ThePlainDialogLeavesAFileAsItIs)
{
    // In a URL, `#` starts the fragment and `%` an escape. The path only comes back whole if both
    // were encoded.
    const QString file = photoFile(u"50% #1.jpg"_s);
    userPicks({file});
    ask(selectFile);

    EXPECT_EQ(QUrl(last.url).toLocalFile(), file);
    EXPECT_THAT(storedFiles(), IsEmpty());
}

TEST_F(FileSelection, TheDesktopsLibraryShowsTheNewestFirstChoosesWithOneTapAndClosesWithTheBackKey)
{
    const auto writtenIn = [this](const QString& name, int year) {
        QFile file(photoFile(name));
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        // Sets the time on the open file, so the order in the library depends on these dates and
        // not on when the test wrote the files.
        file.setFileTime(QDateTime(QDate(year, 12, 1), QTime(9, 0)), QFileDevice::FileModificationTime);
        return file.fileName();
    };
    writtenIn(u"older.jpg"_s, 2024);
    writtenIn(u"newer.png"_s, 2025);
    fileWith(u"notes.txt"_s, "no picture");
    FileDialogPicker library(QFileInfo(photoFile()).path());

    ask(browseCameraRoll);
    // The newest comes first, which here means further to the left.
    EXPECT_LT(ui.centreOf("newer.png").x(), ui.centreOf("older.jpg").x());
    EXPECT_FALSE(ui.shows("notes.txt"));
    // Going back is answered as cancelled and must leave the library ready to be opened a second
    // time.
    ui.back();
    ask(browseCameraRoll);
    ui.tap("older.jpg");
    waitForWrites();
    EXPECT_THAT(answers, ElementsAre(u"cancelled"_s, u"picture"_s));
    EXPECT_THAT(ui.stage().openPopUps(), IsEmpty());

    const QTemporaryDir emptyFolder;
    FileDialogPicker emptyLibrary(emptyFolder.path());
    ask(browseCameraRoll);
    EXPECT_TRUE(ui.shows("noPhotos"));
}

TEST_F(FileSelection, AndroidsChooserGivesOtherFilesAtOnceAndPicturesOnceStored)
{
    device.deviceFacts.system = DeviceFacts::System::Android;
    ScriptedExtension chooser(device, u"com.didovaz.FileChooser"_s);
    // Four paths that test how pictures are told apart: an extension in capitals and a file named
    // just `png` count as pictures, while `.jpg` in the name of a folder does not.
    chooser.answers[u"getSelectedFiles"_s] =
        QStringList{u"/a.pdf"_s, photoFile(u"b.JPG"_s), photoFile(u"png"_s), u"/c.jpg/notes"_s};
    ask(selectFile);
    // Asked twice but answered by one "OK": each of the four files is noted once, and the later
    // "CANCEL" adds nothing.
    ask(selectFile);
    chooser.send(u"OK"_s);
    chooser.send(u"CANCEL"_s);
    ui.settle();

    EXPECT_EQ(chooser.calls.first(), u"browse #FF007DC3 #FFFFFFFF"_s);
    // The other files come first although one is last in the list, because pictures are answered
    // only after they have been stored.
    EXPECT_THAT(answers, ElementsAre(u"/a.pdf"_s, u"/c.jpg/notes"_s, u"picture"_s, u"picture"_s));
}

TEST_F(FileSelection, TheDropboxChooserAnswersByStatusOrByLink)
{
    device.deviceFacts.system = DeviceFacts::System::IOS;
    ScriptedExtension chooser(device, u"com.didovaz.DropboxChooser"_s);
    const auto choose = [this] {
        // Two answers are passed, one for the chosen file and one for the other outcomes; both
        // write to the same list, which shows their order.
        selectDropboxFile({&device, [this](const Ref<DropboxFileInfo>& file) { answers << file->name(); }}, note());
    };

    choose();
    chooser.send(u"DBX_ERROR"_s);
    choose();
    // A link without files adds no answer and leaves the request open, so the next link can still
    // complete it.
    parseIOSDropboxData(u"db-key://1/chooser?files=null"_s);
    parseIOSDropboxData(uR"(db-key://1/chooser?files=[{"name":"plan.pdf"}])"_s);

    EXPECT_THAT(answers, ElementsAre(u"failed"_s, u"plan.pdf"_s));
}

class PictureScreen : public FileSelection {
protected:
    explicit PictureScreen(FormFactor formFactor = FormFactor::Phone) : FileSelection(formFactor)
    {
        signIn(demo::field);
        inspection = startInspection(demo::birchStreet);
        // The picture is entered in `detail`, added to the first service and saved before the
        // screen opens. From then on the last save names this file, which the clean-up tests rely
        // on.
        detail->setImageURL(
            PictureUtils::savePictureToDisk(PicturePipeline::bytesOf(photoFile()), PictureUtils::picturePrefix));
        inspection->serviceList().first()->details().append(detail);
        EXPECT_TRUE(app().saveBeforeLeaving());
        open(routes::cameraImage({detail, {&device, [this] { ++updates; }}}));
    }

    void choose(const char* key)
    {
        // Takes the key of a text, not the text itself, and looks for the entry in the opened
        // menu.
        ui.tap("menuButton");
        ui.tap(text(key));
    }

    void expectAReplacementToBeKept()
    {
        const QString former = detail->imageURL();
        cameraSeesPhoto();
        choose("air.prompt.TakePhoto");
        ui.tap("shutterButton");
        // Neither file may go: the last save still names the former one, and the replacement is
        // held by the inspection in progress, which has not been saved since.
        BaseDAO().cleanUpDB();
        waitForWrites();

        EXPECT_NE(detail->imageURL(), former);
        EXPECT_TRUE(PictureUtils::isPictureInImagesDirectory(detail->imageURL()));
        EXPECT_TRUE(PictureUtils::isPictureInImagesDirectory(former)) << "The last save names it.";
        EXPECT_EQ(ui.find("picture").property("path"), detail->imageURL());
        ui.back();
        // The caller is told once for the whole visit, whether or not the picture was replaced
        // from the same menu again.
        EXPECT_EQ(updates, 1);
    }

    Ref<Inspection> inspection;
    // The same object is handed to the screen, so the tests see what it changes without loading
    // anything.
    Ref<InspectionDetail> detail = make<InspectionDetail>();
    int updates = 0;
};

// `TEST_F` builds its fixture without arguments, so the tablet needs a class of its own to run the
// same check.
class TabletPictureScreen : public PictureScreen {
protected:
    TabletPictureScreen() : PictureScreen(FormFactor::Tablet) {}
};

TEST_F(PictureScreen, AReplacementOutlivesTheNextCleanUp)
{
    expectAReplacementToBeKept();
}

TEST_F(TabletPictureScreen, AReplacementOutlivesTheNextCleanUp)
{
    expectAReplacementToBeKept();
}

TEST_F(PictureScreen, DeletingThePictureLeavesTheScreenAndTheFileGoesWithTheInspection)
{
    choose("flex.prompt.Delete");

    // Deleting clears the URL only. The file remains because the last save still names it, and
    // goes in the clean-up after that inspection has been deleted.
    EXPECT_EQ(detail->imageURL(), u""_s);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(app().isShowing(routes::cameraImage));
    EXPECT_EQ(storedFiles().size(), 1);

    InspectionDAO().deleteSavedInspection(*inspection);
    BaseDAO().cleanUpDB();
    waitForWrites();
    EXPECT_THAT(storedFiles(), IsEmpty());
}

TEST_F(PictureScreen, AReplacementThatCannotBeStoredIsToldAndTheFormerStays)
{
    const QString former = detail->imageURL();
    userPicks({photoFile()});
    // Pending writes have to finish first, so that the replacement is the one that finds the disk
    // full.
    waitForWrites();
    {
        const FullDisk fullDisk;
        choose("air.prompt.SelectPhoto");
    }
    EXPECT_TRUE(ui.shows(text("air.error.PictureNotStored")));
    ui.tap("okButton");
    EXPECT_EQ(detail->imageURL(), former);
    EXPECT_TRUE(app().isShowing(routes::cameraImage));

    // A file where the folder should be is no lack of space, and is named.
    const QString images = device.dataFolder + "/images"_L1;
    ASSERT_TRUE(QDir(images).removeRecursively());
    // An ordinary file takes the folder's name, so the picture cannot be written whatever space
    // there is. The message must then give this reason after the general text, and not speak of a
    // full disk.
    QFile obstacle(images);
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    userPicks({photoFile()});
    choose("air.prompt.SelectPhoto");
    EXPECT_TRUE(ui.shows(Texts::get(u"air.error.PictureNotSaved"_s) + u' '
                         + Texts::get(u"air.error.WriteRefusedNotAFolder"_s)));
    EXPECT_FALSE(ui.shows(text("air.error.PictureNotStored")));
    EXPECT_EQ(detail->imageURL(), former);
}

TEST_F(PictureScreen, ItsMenuOffersTheCameraFirstAsEveryPhotoMenuDoes)
{
    ui.tap("menuButton");
    const QStringList entries = ui.texts(&ui.find("menu"));
    // Only the first three entries are compared, so others may follow them.
    EXPECT_EQ(entries.mid(0, 3),
              QStringList({text("air.prompt.TakePhoto"), text("air.prompt.SelectPhoto"), text("flex.prompt.Delete")}));
}

TEST_F(PictureScreen, CancellingLeavesOnlyWhenThereIsNothingToShow)
{
    // No photo has been prepared, so the selection ends as cancelled. The screen stays because it
    // still has its picture.
    choose("air.prompt.SelectPhoto");
    EXPECT_TRUE(app().isShowing(routes::cameraImage));
    ui.back();

    detail->setImageURL(photoFile()); // A picture, but no stored path.
    open(routes::cameraImage({detail}));
    EXPECT_TRUE(ui.shows("missingPicture"));
    // Cancelled in the same way, but with no picture to return to the screen closes.
    choose("air.prompt.SelectPhoto");
    EXPECT_FALSE(app().isShowing(routes::cameraImage));
}

} // namespace
} // namespace vz::test
