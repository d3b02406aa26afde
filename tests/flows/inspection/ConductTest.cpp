/*
 * Takes one inspection from start to restart on three form factors: it is filtered, rated,
 * answered, signed and saved without a connection, then opened again after the application was
 * killed. The steps that enter data and the checks that read it share the same tables of fields
 * and texts, so a value is written down once. The scores are checked by the same method before the
 * save and after the restart, which shows that they can be worked out again from what was stored.
 */
#include "InspectionFixture.h"
#include "platform/Digest.h"
#include "store/pictures/PictureUtils.h"

#include <array>

namespace vz::test {
namespace {

// Holds a line break, an accented letter and markup characters, which have to come back unchanged.
// The order matters: expectTheAnswersAndNotes() takes the second text by its index.
const std::pair<const char*, QString> typedNotes[]{{"clientNotes", "Pleased overall"},
                                                   {"verivezevNotes", "New crew\nSecond visit"},
                                                   {"planOfAction", "Replace the squeegee"},
                                                   {"internalNotes", "Très bien <b>"}};
const std::pair<const char*, QString> typedNames[]{
    {"firstName", "Elena"}, {"lastName", "Marsh"}, {"usernameInput", "client"}};
const char* const signatureBoxes[]{"cSignatureCheckbox", "iSignatureCheckbox"};

class Conduct : public AppFixture, public testing::WithParamInterface<FormFactor> {
protected:
    Conduct() : AppFixture(GetParam()) {}

    // Only "Clean entrance glass" is in the lobby.
    void startInTheLobby()
    {
        // The three choices leave one service on the screen, which lets rateTheGlass() tap "NW"
        // and the other controls without naming a row.
        startInspectionAt(demo::elmCourt);
        pick(ui, "sublocationFilter", "First Floor");
        pick(ui, "sectionFilter", "Reception");
        pick(ui, "areaFilter", "Lobby");
        ui.tap("nextButton");
    }

    void rateTheGlass()
    {
        ui.tap("NW");
        ui.tap("notesButton");
        ui.type("notesInput", "Streaks");
        ui.back();
        cameraSeesPhoto();
        ui.tap("cameraButton");
        ui.tap(text("air.prompt.TakePhoto"));
        ui.tap("shutterButton");
        ui.tap("trackingItemsButton");
        // Rates only the first tracking item as OK. The other two come out at the 60% of the
        // service, as the scores show.
        ui.tap(*ui.findAll("OK").first());
        ui.back();
    }

    void answerAndWriteNotes()
    {
        ui.tap("questionsTab");
        ui.tap("Clean but unlocked");
        ui.type("answerInput", "3");
        ui.tap("notesTab");
        ui.tap("internalCheck");
        for (const auto& [field, note] : typedNotes)
            ui.type(field, note);
    }

    void signOff()
    {
        ui.tap("signoffTab");
        // `end` is set up once for the whole loop and grows by 50 per box, so the strokes end at x
        // = 170 and x = 220. The two signatures differ, and a mix-up between them would be
        // noticed.
        for (double end = 120; const char* box : signatureBoxes) {
            ui.tap(box);
            draw(ui, {{40, 90}, {80, 30}, {end += 50, 110}});
            ui.tap("okButton");
        }
        ui.type("passwordInput", demo::password);
        for (const auto& [field, name] : typedNames)
            ui.type(field, name);
    }

    // The glass weighs 2 and has 60%; unrated are offices of weight 13 at 100% and restrooms of weight 10 at 85%:
    // (1.2 + 13 + 8.5) / 25. Its items have 100%, 60% and 60%, beside 19 and 6 unrated ones: (2.2 + 19 + 5.1) / 28.
    void expectTheScores()
    {
        ui.tap("summaryTab");
        EXPECT_EQ(ui.textOf("serviceDefaultScore"), "90.8%");
        // This score leaves out what is unrated, so the glass stands alone: 1.2 / 2 = 60%.
        EXPECT_EQ(ui.textOf("serviceNAScore"), "60%");
        EXPECT_EQ(ui.textOf("TIDefaultScore"), "93.9%");
        // Likewise only the three rated items count here: (1 + 0.6 + 0.6) / 3 = 73.3%.
        EXPECT_EQ(ui.textOf("TINAScore"), "73.3%");
    }

    QStringList shownSignatures()
    {
        // Reads the strokes as path text from the boxes themselves, in the order of
        // signatureBoxes, so that the lists from before and after the restart can be compared
        // directly.
        QStringList strokes;
        for (const char* box : signatureBoxes)
            strokes.append(ui.find(box).property("signaturePaths").toString());
        return strokes;
    }

    void expectTheRatedGlass()
    {
        const auto glass = appData().currentInspection()->serviceList().find(
            [](const auto& service) { return service->name() == demo::entranceGlass.name; });
        ASSERT_EQ(glass->details().size(), 1);
        const auto entry = glass->details().first();
        EXPECT_EQ(entry->ratingID(), demo::needsWork.id);
        EXPECT_EQ(entry->subLocation()->name() + '/' + entry->section()->name(), "First Floor/Reception");
        EXPECT_EQ(entry->notes(), "Streaks");
        // Decodes the file behind the path, so a missing or damaged picture fails even if the
        // entry still names one.
        EXPECT_FALSE(QImage(PictureUtils::resolvePicturePath(entry->imageURL())).isNull());
    }

    void expectTheAnswersAndNotes()
    {
        ui.tap("questionsTab");
        EXPECT_EQ(appData().currentInspection()->customQuestionTemplates().first()->questions().first()->answer(),
                  "52012");
        EXPECT_EQ(ui.textOf("answerInput"), "3");
        ui.tap("notesTab");
        EXPECT_TRUE(ui.find("internalCheck").property("checked").toBool());
        for (const auto& [field, note] : typedNotes)
            EXPECT_EQ(ui.textOf(field), note);
        // The field "verivezevNotes" is kept in the inspection's notes(), so the model is checked
        // besides the shown text.
        EXPECT_EQ(appData().currentInspection()->notes(), typedNotes[1].second);
    }
};

TEST_P(Conduct, AnInspectionSavedWithoutAConnectionIsWholeAfterARestart)
{
    // The locations are fetched while there is still a connection, because the inspection is
    // started offline.
    signInWithLocations();
    goOffline();
    startInTheLobby();
    rateTheGlass();
    answerAndWriteNotes();
    expectTheScores();
    signOff();
    // Taken before leaving the Sign-off tab, to be compared with what the restarted application
    // draws.
    const QStringList signatures = shownSignatures();
    EXPECT_TRUE(signatures[0].endsWith("L 170 110 ") && signatures[1].endsWith("L 220 110 "));
    ui.back();
    ui.tap("saveUnfinishedButton");
    // Saving for later also lets go of the current inspection, so all that is checked below comes
    // from the store.
    EXPECT_FALSE(appData().currentInspection());

    killAndRestart();
    ui.tap("savedBtn");
    // Searches inside the list of saved inspections, as the location's name may be shown elsewhere
    // too.
    ui.tap(ui.find(demo::elmCourt.name, &ui.find("savedList")));
    expectTheRatedGlass();
    expectTheAnswersAndNotes();
    expectTheScores();
    ui.tap("signoffTab");
    for (const auto& [field, name] : typedNames)
        EXPECT_EQ(ui.textOf(field), name);
    // The password is kept as its MD5 digest in hex, not as typed.
    EXPECT_EQ(appData().currentInspection()->signoffPassword(), md5Hex(demo::password));
    EXPECT_EQ(shownSignatures(), signatures);
}

std::string nameOf(const testing::TestParamInfo<FormFactor>& device)
{
    // The index is the position in the Values list below, so both must keep the same order. A
    // further device without a name here makes at() throw.
    return std::array{"Phone", "Tablet", "PortraitTablet"}.at(device.index);
}

INSTANTIATE_TEST_SUITE_P(Devices, Conduct,
                         testing::Values(FormFactor::Phone, FormFactor::Tablet, FormFactor::PortraitTablet), nameOf);

} // namespace
} // namespace vz::test
