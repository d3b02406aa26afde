/*
 * Checks how codes are read, both as plain text and through the camera. expectReadings hands text
 * straight to BarcodeScannerUtil::decode, while scan opens the scanner on the active view and
 * collects what it reports in answers. Both turn a result into a string with describe, so
 * expectations compare as text. The helpers above the fixture look through /proc for the separate
 * process that reads the codes, so that a test can kill it or see that it has ended.
 */
#include "devserver/data/CameraPictures.h"
#include "platform/Settings.h"
#include "shell/pictures/PicturePipeline.h"
#include "shell/scanning/BarcodeScannerUtil.h"
#include "support/Waiting.h"
#include "support/app/AppFixture.h"

#include <QDir>
#include <QFile>

#include <csignal>

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Status = Permission::Status;

// Tells no result ("none") from a result that carries nothing ("empty"). Parts that are empty are
// dropped, so a section reads "sectionHash 114 611 6111" without a gap where the employee would
// stand.
std::string describe(const std::optional<BarcodeResult>& result)
{
    if (!result)
        return "none";
    QStringList parts{result->type, result->employeeGUID};
    if (const auto& place = result->hash)
        parts << place->serviceLocationID() << place->sublocationID() << place->sectionID();
    parts.removeAll(QString());
    return parts.isEmpty() ? "empty" : parts.join(u' ').toStdString();
}

/// The state of the process, from its line in /proc, when it is a code reader that this process started; else 0.
char stateOfReader(const QString& pid)
{
    QFile status(u"/proc/%1/stat"_s.arg(pid));
    const QByteArray line =
        status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray(); // "PID (NAME) STATE PARENT"
    // The name may itself hold spaces and parentheses, so it runs from the first "(" to the last
    // ")". What follows is split at blanks: rest[0] is the state and rest[1] the parent. An
    // unreadable file leaves rest with a single empty entry, which the size check below turns into
    // 0.
    const qsizetype nameStart = line.indexOf('(') + 1;
    const qsizetype nameEnd = line.lastIndexOf(')');
    const QList<QByteArray> rest = line.mid(nameEnd + 2).split(' ');
    const bool isOurs = rest.size() > 1 && rest[1].toLong() == ::getpid();
    // Linux keeps only 15 characters of a process name, and this one has exactly 15. A longer name
    // would never compare equal here.
    return isOurs && line.mid(nameStart, nameEnd - nameStart) == "vadezod-decoder" ? rest[0].at(0) : 0;
}

/// The code readers that this process runs.
std::vector<pid_t> codeReaders()
{
    std::vector<pid_t> readers;
    for (const QString& pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        // A process that has ended keeps its entry in state Z until its parent collects it, so it
        // must not count as running.
        if (const char state = stateOfReader(pid); state && state != 'Z')
            readers.push_back(pid.toInt());
    }
    return readers;
}

/// Until the process has ended; it stays to be collected by its parent.
void killReader(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ASSERT_TRUE(waitFor([pid] { return stateOfReader(QString::number(pid)) == 'Z'; }));
}

const std::string groundFloor = "sublocationHash 114 611";
const std::string lobby = "sectionHash 114 611 6111";

class Scanning : public AppFixture {
protected:
    Scanning()
    {
        signIn(demo::field);
        waitForWrites();
    }

    // Starts a scan whose answer is stored with the tag in front. Tests tag the scans that must
    // stay silent, so that a stray answer can be told from the expected one.
    void scan(const std::string& tag = {})
    {
        View* view = app().navigator().activeView();
        BarcodeScannerUtil::scanBarcode(view, {view, [this, tag](const BarcodeScannedEvent& event) {
                                                   answers.push_back(tag + describe(event.result));
                                               }});
        ui.settle();
    }

    static void expectReadings(std::initializer_list<std::pair<const char*, std::string>> readings)
    {
        for (const auto& [code, expected] : readings)
            EXPECT_EQ(describe(BarcodeScannerUtil::decode(QString::fromUtf8(code))), expected) << code;
    }

    std::vector<std::string> answers;
};

// The first character is the kind, or the first two when it is 9, and the rest is a number. After
// a digit it is decimal, after a letter base 36 in either case: A0RS is 27 * 36 + 28 = 1000, and
// B8SP is 11401, the same place as 211401. Reading stops at the first character that does not fit,
// so 12abc gives 2, while 1abc has no number and gives none. A number too large for 64 bits gives
// an empty result.
TEST_F(Scanning, AOneDimensionalCodeIsReadByItsKindAndBase)
{
    // clang-format off
    expectReadings({
        {"1000123", "serviceLocationID 123"}, {"610", "serviceLocationID 10"}, {"91100", "serviceLocationID 100"},
        {"A0RS", "serviceLocationID 1000"}, {"a123", "serviceLocationID 1371"}, {"F10", "serviceLocationID 36"},
        {"9c10", "serviceLocationID 36"}, {"12abc", "serviceLocationID 2"}, {"1 +7", "serviceLocationID 7"},
        {"211401", groundFloor}, {"711401", groundFloor}, {"9211401", groundFloor},
        {"B8SP", groundFloor}, {"9A8SP", groundFloor}, {"9D8sp", groundFloor},
        {"3114011", lobby}, {"8114011", lobby}, {"93114011", lobby},
        {"C2FYZ", lobby}, {"9B2FYZ", lobby}, {"9E2FYZ", lobby},
        {"412", "guid 12"}, {"DZZ", "guid 1295"},
        {"27", "empty"}, {"311401", "empty"}, {"5123", "empty"}, {"EZ", "empty"}, {"9923", "empty"}, {"X1", "empty"},
        {"1123456789012345678901", "empty"}, {"AZZZZZZZZZZZZZZ", "empty"},
        {"", "none"}, {"1", "none"}, {"91", "none"}, {"999", "none"}, {"1abc", "none"}, {"1-", "none"},
    });
    // clang-format on
    EXPECT_TRUE(BarcodeScannerUtil::isSublocation(u"9A"_s) && BarcodeScannerUtil::isSection(u"sectionHash"_s));
    EXPECT_FALSE(BarcodeScannerUtil::isServiceLocation(u"2"_s) || BarcodeScannerUtil::isEmployee({}));
}

// The section key wins over the sublocation, then the service location, then the guid, wherever
// they stand in the link. The winner decides even if its value matches no place: sectionHash=7
// gives an empty result and does not fall back to serviceLocationID=2. Of a repeated key the last
// counts, its value runs on past a second "=" or "?", and %20 stays as written. Keys are case
// sensitive.
TEST_F(Scanning, ALinkIsDecidedByItsMostExactKey)
{
    expectReadings({
        {"https://h/?serviceLocationID=00123", "serviceLocationID 00123"},
        {"https://h/?guid=1&guid=a=%20b?serviceLocationID=1", "guid a=%20b"},
        {"https://h/?guid=1&serviceLocationID=2&other=3", "serviceLocationID 2"},
        {"https://h/?serviceLocationID=2&sublocationHash=11401", groundFloor},
        {"https://h/?sectionHash=114011&sublocationHash=11401", lobby},
        {"https://h/?sectionHash=7&serviceLocationID=2", "empty"},
        {"https://h/?a=1&sublocationHash", "empty"},
        {"https://h/?GUID=1", "empty"},
        {"https://h/", "none"},
        {"https://h/?=1&guid", "none"},
        {"http://elsewhere/?guid=1", "none"},
    });
}

// An http link counts only once it names the configured domain. With the second setting, 1114 must
// still be read as kind 1 with the number 114 and not be taken for a link.
TEST_F(Scanning, TheWebDomainMarksALinkUnlessItIsEmpty)
{
    Settings settings = Settings::current();
    settings.webDomain = u"codes.example"_s;
    Settings::setCurrent(settings);
    expectReadings({{"http://codes.example/?guid=1", "guid 1"}});

    settings.webDomain = u""_s;
    Settings::setCurrent(settings);
    expectReadings({{"1114", "serviceLocationID 114"}});
}

// The first scan starts on a picture without a code and stays open until one appears; the other
// two find their code at once. A code without meaning, such as "hello", ends its scan too and is
// answered with none.
TEST_F(Scanning, TheFirstCodeThatTheCameraSeesEndsTheScan)
{
    cameraSeesPhoto();
    scan();
    EXPECT_TRUE(ui.shows(text("air.camera.ScanHint")));
    cameraSeesDemoCode(u"lobby-qr"_s);
    ui.settle();
    EXPECT_FALSE(camera.isRunning || ui.shows("cameraOverlay"));

    cameraSeesDemoCode(u"ground-floor-bars"_s);
    scan();
    cameraSeesCode(u"hello"_s);
    scan();

    EXPECT_THAT(answers, ElementsAre(lobby, groundFloor, "none"));
}

TEST_F(Scanning, ACodeReaderThatIsKilledMidScanIsStartedAgainForTheNextFrame)
{
    cameraSeesPhoto();
    scan();
    // Exactly one reader must run here, or killing the first would leave another to read the next
    // frame.
    const std::vector<pid_t> readers = codeReaders();
    ASSERT_EQ(readers.size(), 1u);
    killReader(readers.front());

    cameraSeesDemoCode(u"ground-floor-bars"_s);
    ui.settle();
    EXPECT_THAT(answers, ElementsAre(groundFloor));
    EXPECT_THAT(codeReaders(), IsEmpty()) << "It ends with its scan";
}

TEST_F(Scanning, WithAFolderTheUserChoosesWhatTheCameraSees)
{
    cameraSeesDemoCode(u"lobby-qr"_s);
    // This badge would read as "guid 12", so the answer below shows which picture was taken.
    cameraSeesFile(u"a-badge.jpg"_s,
                   PicturePipeline::encodeJpeg(demo::pictureOfCode(u"412"_s, Symbology::Code128), 80));
    scan();
    EXPECT_THAT(answers, IsEmpty());

    ui.tap("view");
    EXPECT_THAT(answers, ElementsAre(lobby));
}

// Only the scan without a tag may answer. An answer from one that was cancelled, left, replaced or
// logged out of would add an entry to answers and fail the last check.
TEST_F(Scanning, AScanThatIsCancelledReplacedOrLoggedOutOfIsNeverAnswered)
{
    cameraSeesPhoto();
    scan("cancelled ");
    ui.tap("cancelButton");
    scan("left ");
    ui.back();
    scan("replaced ");
    scan();
    cameraSeesDemoCode(u"lobby-bars"_s);
    ui.settle();

    cameraSeesPhoto();
    scan("logged out ");
    app().confirmLogout();
    ui.settle();

    EXPECT_FALSE(camera.isRunning);
    EXPECT_THAT(answers, ElementsAre(lobby));
}

TEST_F(Scanning, OnlyTheLatestRequestScansOnceTheCameraIsAllowed)
{
    cameraSeesDemoCode(u"lobby-qr"_s);
    // While the permission is open, both scans wait and the camera stays off. The answer to the
    // request then starts the later one alone.
    camera.permission = Status::NotDetermined;
    scan("earlier ");
    scan();
    EXPECT_FALSE(camera.isRunning);

    camera.answerRequest(Status::Authorized);
    ui.settle();
    EXPECT_THAT(answers, ElementsAre(lobby));
}

TEST_F(Scanning, TheUserIsToldWhyThereIsNoPicture)
{
    scan();
    EXPECT_TRUE(ui.shows(text("air.camera.Unavailable")));
    ui.back();

    camera.permission = Status::ShouldExplain;
    scan();
    camera.answerRequest(Status::Denied);
    // The second pass checks the scan started at the end of the first, which must be told the
    // reason again although no further request is answered.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ui.settle();
        EXPECT_TRUE(ui.shows(text("air.error.CameraPermissionsRequired")));
        ui.tap("okButton");
        scan();
    }
    EXPECT_FALSE(camera.isRunning);
    EXPECT_THAT(answers, IsEmpty());
}

} // namespace
} // namespace vz::test
