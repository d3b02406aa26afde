/*
 * Checks how a command line becomes launch options, an early exit or the place to start from. A
 * full parse lays the options over default settings and ends in one of two results: options for
 * the device, or an exit with a code and a message. A second, lenient parse looks for the link and
 * the data folder and lets bad values of other options pass.
 */
#include "platform/desktop/CommandLine.h"

#include "platform/desktop/DesktopDevice.h"
#include "support/Fixture.h"

#include <QDir>

namespace vz::test {
namespace {

using CommandLineTest = Fixture;

auto parse(const QString& line, const Settings& defaults = Settings::current())
{
    // The line is split at spaces and empty parts are dropped, so an empty line leaves just the
    // program's name and no value can contain a space.
    return parseCommandLine((u"vadezod "_s + line).split(u' ', Qt::SkipEmptyParts), defaults);
}

TEST_F(CommandLineTest, OptionsReplaceTheDefaultsAndShapeTheDevice)
{
    EXPECT_EQ(std::get<LaunchOptions>(parse({})).settings.serverUrl, Settings::current().serverUrl);

    // Plain http is accepted here because [::1] is the machine itself. The relative folder is
    // taken from the current directory and loses its trailing slash.
    const auto options = std::get<LaunchOptions>(parse(u"--server https://other.example/app --push http://[::1]:8/ "
                                                       "--data-dir data/ --device tablet --language fr_CA app://7"_s));
    EXPECT_EQ(options.settings.serverUrl.toString(), u"https://other.example/app/"_s);
    EXPECT_EQ(options.settings.pushUrl.toString(), u"http://[::1]:8/"_s);
    EXPECT_EQ(options.settings.spID, Settings::current().spID);
    EXPECT_EQ(options.invokeUrl, u"app://7"_s);

    const DesktopDevice desktop(options);
    EXPECT_EQ(desktop.storageDirectory(), QDir::current().filePath(u"data"_s));
    EXPECT_EQ(desktop.facts().screenSize, QSize(1024, 768));
    EXPECT_EQ(desktop.language(), u"fr-CA"_s);
    EXPECT_EQ(desktop.locale(), u"fr_CA"_s);
}

TEST_F(CommandLineTest, ABadValueGetsOneLineAndAFailingCode)
{
    for (const char* line :
         {"--server http://server.example", "--server http://localhost.example", "--server http://127.0.0.1@a.example",
          "--server ftp://127.0.0.1", "--server https://", "--server https://a.example/?b", "--server",
          "--push http://10.0.0.1", "--device watch", "--language ../es", "--camera /no/such/picture",
          "--data-dir=", "--unknown", "stray", "app://1 app://2"}) {
        const auto result = parse(QString::fromLatin1(line));
        const auto* exit = std::get_if<EarlyExit>(&result);
        ASSERT_TRUE(exit) << line;
        EXPECT_NE(exit->code, 0) << line;
        EXPECT_FALSE(exit->message.isEmpty() || exit->message.contains(u'\n')) << line;
    }
}

TEST_F(CommandLineTest, OnlyHelpAndVersionNeedNoServer)
{
    // Empty default settings hold no server, so a bare start fails while help still ends with code
    // 0.
    EXPECT_NE(std::get<EarlyExit>(parse({}, {})).code, 0);
    EXPECT_EQ(std::get<EarlyExit>(parse(u"--help"_s, {})).code, 0);
    EXPECT_EQ(std::get<EarlyExit>(parse(u"--version"_s, {})).code, 0);
}

TEST_F(CommandLineTest, ALinkAloneFindsItsDataFolderWhatAnyOtherValueSays)
{
    for (const char* line : {"app://7", "--server http://server.example --device watch --data-dir data app://7"}) {
        const auto place = parseStartPlace((u"vadezod "_s + QString::fromLatin1(line)).split(u' '));
        ASSERT_TRUE(std::holds_alternative<StartPlace>(place)) << line;
        EXPECT_EQ(std::get<StartPlace>(place).invokeUrl, u"app://7"_s);
        EXPECT_TRUE(QDir::isAbsolutePath(std::get<StartPlace>(place).dataFolder));
    }
    // These concern the link, the folder or the options as such, so even the lenient parse ends
    // early.
    for (const char* line : {"--data-dir=", "app://1 app://2", "--unknown", "--help"})
        EXPECT_TRUE(
            std::holds_alternative<EarlyExit>(parseStartPlace((u"vadezod "_s + QString::fromLatin1(line)).split(u' '))))
            << line;
}

} // namespace
} // namespace vz::test
