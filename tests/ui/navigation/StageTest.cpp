#include "support/ui/TestWindow.h"
#include "ui/navigation/QmlCatalog.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

#include <QDirIterator>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QRawFont>

namespace vz::test {
namespace {

using StageTest = WindowFixture;

TEST(QmlCatalogTest, NamesEveryQmlFileOfTheLinkedModulesDownToTheDeepestFolder)
{
    QQmlEngine engine;
    QmlCatalog catalog(engine);
    int files = 0;
    QDirIterator walk(u":/qt/qml/Vadezod"_s, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo file = walk.nextFileInfo();
        EXPECT_TRUE(catalog.contains(file.baseName())) << qPrintable(file.filePath());
        ++files;
    }
    EXPECT_GT(files, 50);

    EXPECT_FALSE(catalog.contains(u"NoScreenOfThisName"_s));
    catalog.add(u"NoScreenOfThisName"_s, QUrl::fromLocalFile(u"/elsewhere/NoScreenOfThisName.qml"_s));
    EXPECT_TRUE(catalog.contains(u"NoScreenOfThisName"_s));
}

TEST_F(StageTest, TypingEndsBeforeATapOrTheBackKeyActs)
{
    View& view = ui.load(uR"(
        property string finished
        property string read
        TextInput { objectName: "field"; width: 200; height: 40; onEditingFinished: view.finished = text }
        Button { y: 100; text: "Send"; onClicked: view.read = view.finished }
    )"_s);
    for (const auto& [pointer, text] :
         {std::pair(UiDriver::Pointer::Mouse, u"né"_s), {UiDriver::Pointer::Touch, u"B"_s}}) {
        ui.usePointer(pointer);
        ui.type("field", text);
        ui.tap("Send");
        EXPECT_EQ(view.property("read").toString(), text);
    }
    ui.type("field", u"back"_s);
    ui.back();
    EXPECT_EQ(view.property("finished").toString(), u"back"_s);
}

TEST_F(StageTest, TheTitleIsCentredUntilItMustGiveWay)
{
    ui.load(uR"(actionBar: ActionBar { title: "Short"; navigation: BackButton {} }
                Item { objectName: "content"; anchors.fill: parent })"_s);
    EXPECT_NEAR(ui.centreOf("titleDisplay").x(), 180, 1);
    EXPECT_EQ(ui.find("content").height(), 640 - ui.find("actionBar").height());

    ui.find("actionBar").setProperty("title", u"A title that is much too long for a phone's bar"_s);
    const QQuickItem& title = ui.find("titleDisplay");
    EXPECT_GE(title.x(), ui.find("backButton").width());
    EXPECT_LE(title.x() + title.width(), 360);
    EXPECT_TRUE(title.property("truncated").toBool());

    ui.find("actionBar").setVisible(false);
    EXPECT_EQ(ui.find("content").height(), 640);
}

TEST_F(StageTest, ATitleThatCannotBeCentredStandsMidwayBetweenItsNeighboursWithRoomToSpare)
{
    for (const char* title : {"Boîte de réception", "Bandeja de entrada"}) {
        ui.load(uR"(actionBar: ActionBar {
            navigation: ActionButton { objectName: "first"; glyph: IconText.logout; text: "Log out" }
            actions: [ActionButton { objectName: "gear"; glyph: IconText.gear; text: "Settings" },
                      ActionButton { objectName: "home"; glyph: IconText.home; text: "Home" }]
        })"_s);
        ui.find("actionBar").setProperty("title", QString::fromUtf8(title));
        const auto sceneRect = [this](const char* name) {
            return ui.find(name).mapRectToScene(ui.find(name).boundingRect());
        };
        const QRectF shown = sceneRect("titleDisplay");
        const qreal before = shown.left() - sceneRect("first").right();
        const qreal after = sceneRect("gear").left() - shown.right();
        // To the pixel, which the title is placed on.
        EXPECT_NEAR(before, after, 1.5) << title;
        // With the padding of the buttons, more room than lies between two glyphs of the bar.
        EXPECT_GE(std::min(before, after), 15) << title;
        EXPECT_FALSE(ui.find("titleDisplay").property("truncated").toBool()) << title;
    }
}

TEST_F(StageTest, ATitleALittleTooLongIsSetSmallerAndShownWhole)
{
    ui.load(uR"(actionBar: ActionBar {
        title: "Questions personnalisées"
        navigation: BackButton {}
        actions: ActionButton { glyph: IconText.home; text: "Home" }
    })"_s);
    const QQuickItem& title = ui.find("titleDisplay");
    EXPECT_FALSE(title.property("truncated").toBool());
    EXPECT_LT(title.property("fontInfo").toMap().value(u"pixelSize"_s).toInt(), 18);
    EXPECT_LE(title.x() + title.width(), ui.find("Home").mapToScene({}).x());
}

TEST_F(StageTest, TheDriverScrollsToATargetButRefusesWhatAUserCannotReach)
{
    View& view = ui.load(uR"(
        property bool tapped
        Button { text: "Hidden"; visible: false }
        Button { text: "Disabled"; enabled: false }
        Button { text: "Outside"; x: 400 }
        Flickable {
            objectName: "scroller"; y: 100; width: 360; height: 300; contentHeight: 2000; clip: true
            Button { y: 1500; text: "Far"; onClicked: view.tapped = true }
        }
    )"_s);
    for (const char* target : {"Hidden", "Disabled", "Outside", "Missing"})
        EXPECT_THROW(ui.tap(target), DriverError) << target;

    ui.drag("scroller", {0, -100});
    EXPECT_THAT(ui.find("scroller").property("contentY").toInt(), testing::AllOf(testing::Gt(50), testing::Le(100)));
    ui.tap("Far");
    EXPECT_TRUE(view.property("tapped").toBool());
}

TEST_F(StageTest, TheIconFontDrawsEveryGlyph)
{
    const QRawFont font = QRawFont::fromFont(QFont(u"iconfont"_s));
    const QMetaObject& table = IconText::staticMetaObject;
    const IconText glyphs;
    ASSERT_EQ(font.familyName(), u"iconfont"_s);
    EXPECT_EQ(table.propertyCount() - table.propertyOffset(), 74);
    for (int index = table.propertyOffset(); index < table.propertyCount(); ++index)
        EXPECT_TRUE(font.supportsCharacter(table.property(index).read(&glyphs).toString().at(0)));
}

TEST_F(StageTest, OffersTheThemeAndDatesToCpp)
{
    EXPECT_EQ(ui.stage().themeColor("chrome").name(), u"#007dc3"_s);
    EXPECT_EQ(Texts::mediumDate(clock.now()), u"Mar 16, 2026"_s);
    EXPECT_EQ(Texts::mediumDateTime(clock.now()), u"Mar 16, 2026 9:30 AM"_s);
}

DeviceClass android(QSize pixels, double dpi)
{
    return {{.system = DeviceFacts::System::Android, .screenSize = pixels, .screenDpi = dpi}};
}

DeviceClass ios(const QString& version, const QString& model, QSize pixels = {750, 1334}, double dpi = 326)
{
    return {{DeviceFacts::System::IOS, u"iOS "_s + version, model, pixels, dpi}};
}

TEST(DeviceClass, ATabletBeginsAtSevenInches)
{
    EXPECT_TRUE(android({420, 560}, 100).isTablet());
    EXPECT_FALSE(android({420, 559}, 100).isTablet());
}

TEST(DeviceClass, DensityBoundsBelongToTheLowerClassAndIPadsGoByTheirExtent)
{
    for (const auto& [dpi, density] : {std::pair(140, 120), {141, 160}, {280, 240}, {550, 480}, {551, 640}})
        EXPECT_EQ(android({1536, 2048}, dpi).runtimeDPI(), density);
    EXPECT_EQ(ios(u"12.1"_s, {}, {1536, 2028}, 264).runtimeDPI(), 320);
    EXPECT_EQ(ios(u"12.1"_s, {}, {1024, 768}, 132).runtimeDPI(), 160);
}

TEST(DeviceClass, IPhonesLeaveRoomForTheStatusBarAndTheNotch)
{
    const auto paddings = [](const DeviceClass& device) {
        return std::pair(device.drawerTopPadding(), device.actionBarTopPadding());
    };
    EXPECT_EQ(paddings(ios(u"14.2"_s, u"iPhone12,1"_s)), std::pair(35, 30));
    EXPECT_EQ(paddings(ios(u"7.0.4"_s, u"iPhone6,1"_s)), std::pair(22, 12));
    EXPECT_EQ(paddings(ios(u"6.1"_s, u"iPhone5,1"_s)), std::pair(0, 0));
    EXPECT_EQ(paddings(ios(u"14.2"_s, u"iPad7,5"_s, {1536, 2048}, 264)), std::pair(0, 12));
    EXPECT_EQ(paddings(android({720, 1280}, 320)), std::pair(0, 0));
}

} // namespace
} // namespace vz::test
