/*
 * Checks the interfaces to the native extensions with a scripted extension in place of the real
 * one. A test sets the answers that the extension gives, calls an interface or sends a status code
 * as the extension would, and then compares the signals heard and the calls noted. The system and
 * the connection come from the fixture's device, so one run covers desktop, Android and iOS.
 */
#include "platform/extensions/DropboxChooserInterface.h"
#include "platform/extensions/FileChooserInterface.h"
#include "platform/extensions/iOSUtils.h"
#include "platform/records/Object.h"
#include "support/Fixture.h"
#include "support/ScriptedExtension.h"

namespace vz::test {
namespace {

using testing::ElementsAre;
using System = DeviceFacts::System;

// Writes what the choosers signal into one list of texts, so a test can check the signals and
// their order together.
class Extensions : public Fixture {
protected:
    void listenTo(ChooserInterface& chooser)
    {
        QObject::connect(&chooser, &ChooserInterface::cancelled, &receiver, [this] { heard << u"cancelled"_s; });
        QObject::connect(&chooser, &ChooserInterface::failed, &receiver, [this](const QString& why) { heard << why; });
    }

    // Cancelling adds "cancelled" and a failure adds its reason; the tests add their own text for
    // a selection.
    QStringList heard;
};

TEST_F(Extensions, EachChooserIsSupportedOnItsSystems)
{
    for (const auto& [system, dropbox, files] :
         {std::tuple{System::Desktop, false, false}, {System::Android, true, true}, {System::IOS, true, false}}) {
        device.deviceFacts.system = system;
        EXPECT_EQ(DropboxChooserInterface::isSupported(), dropbox);
        EXPECT_EQ(FileChooserInterface::isSupported(), files);
    }
}

TEST_F(Extensions, TheDropboxChooserTurnsEachStatusIntoOneSignal)
{
    auto& chooser = DropboxChooserInterface::getInstance();
    chooser.browse(); // Not installed yet.
    ScriptedExtension extension(device, u"com.didovaz.DropboxChooser"_s);
    // The size is a fraction on purpose: the file's size is whole, and 1200.7 becomes 1200.
    extension.answers[u"getSelectedDropboxFileInfo"_s] =
        Object::create({{u"name"_s, u"plan.pdf"_s}, {u"size"_s, 1200.7}, {u"url"_s, u"https://files.example/1"_s}});
    listenTo(chooser);
    QObject::connect(&chooser, &DropboxChooserInterface::selected, &receiver, [&](const Ref<DropboxFileInfo>& file) {
        heard << u"%1 %2 %3"_s.arg(file->name()).arg(file->size()).arg(file->url());
    });

    // Browsing twice must not double the signals, as it would if each call listened to the
    // extension anew.
    DropboxChooserInterface::getInstance().browse();
    DropboxChooserInterface::getInstance().browse();
    // Four codes give three signals, because a plain "OK" is not among this chooser's codes. The
    // text sent along is the reason for an error and plays no part in the others.
    for (const char* code : {"DBX_OK", "OK", "DBX_DID_CANCEL", "DBX_ERROR"})
        extension.send(QString::fromLatin1(code), u"no account"_s);

    EXPECT_THAT(heard, ElementsAre(u"plan.pdf 1200 https://files.example/1"_s, u"cancelled"_s, u"no account"_s));
}

TEST_F(Extensions, AnInvokeUrlGivesItsFirstDropboxFile)
{
    // The JSON is percent-encoded before it goes into the link, so the semicolon and equals sign
    // in the file name are not taken for the ones that separate the link's parameters.
    const auto fileOf = [](const QByteArray& json) {
        return DropboxChooserInterface::fileOfInvokeUrl(
            u"db-key://1/chooser?files=%1;other=1"_s.arg(QString::fromLatin1(json.toPercentEncoding())));
    };
    // The first of two files counts. Its link is decoded, so %20 becomes a space, and the icon is
    // taken from the folder of larger ones, icons128 instead of icons64.
    const auto file = fileOf(R"([{"name": "a;b=é.png", "bytes": 12, "link": "https://files.example/a%20b",
        "thumbnails": {"200x200": "small"}, "icon": "icons64/png"}, {"name": "second"}])");

    ASSERT_TRUE(file);
    EXPECT_THAT((QStringList{file->name(), file->url(), file->thumbnail(), file->icon()}),
                ElementsAre(u"a;b=é.png"_s, u"https://files.example/a b"_s, u"small"_s, u"icons128/png"_s));
    EXPECT_EQ(file->size(), 12);
    EXPECT_TRUE(fileOf(R"([{"thumbnails": {"200x200": ""}}])")->thumbnail().isNull());
    // Broken JSON, JSON that is no list, an empty list and a list without an object at its start
    // all give no file.
    for (const char* invalid : {"", "null", "[]", "[1]", "{}", "[{"})
        EXPECT_FALSE(fileOf(invalid)) << invalid;
}

TEST_F(Extensions, TheFileChooserGivesNoFilesForAnAnswerThatIsNoList)
{
    ScriptedExtension extension(device, u"com.didovaz.FileChooser"_s);
    auto& chooser = FileChooserInterface::getInstance();
    listenTo(chooser);
    QObject::connect(&chooser, &FileChooserInterface::selected, &receiver,
                     [&](const QStringList& files) { heard << files.join(u'+'); });

    chooser.browse(u"#FF000001"_s, u"#FF000002"_s);
    // The second answer is a single text and not a list. It still signals a selection, but one
    // without files, which is heard as an empty text.
    for (const Value& answer : {Value(QStringList{u"/a"_s, u"/b"_s}), Value(u"/a"_s)}) {
        extension.answers[u"getSelectedFiles"_s] = answer;
        extension.send(u"OK"_s);
    }
    extension.send(u"CANCEL"_s);
    extension.send(u"ERROR"_s, u"no storage"_s);

    // The extension notes a call as its name followed by its arguments, here the two colours in
    // the order given.
    EXPECT_EQ(extension.calls.first(), u"browse #FF000001 #FF000002"_s);
    EXPECT_THAT(heard, ElementsAre(u"/a+/b"_s, u""_s, u"cancelled"_s, u"no storage"_s));
}

TEST_F(Extensions, TheDeviceTellsTheConnectionWhereThereIsNoExtension)
{
    using enum ConnectionType;
    // No extension is installed here, so the text has to come from the device's own connection
    // type.
    for (const auto& [connection, text] : {std::pair{None, u"not connected"_s},
                                           {Mobile, u"mobile"_s},
                                           {Unmetered, u"wifi"_s},
                                           {Wired, u"local area connection"_s}}) {
        device.connection = connection;
        EXPECT_EQ(iOSUtils::getInstance().getConnectionType(), text);
    }
}

TEST_F(Extensions, OnIOSTheFirstActiveInterfaceTellsTheConnection)
{
    device.deviceFacts.system = System::IOS;
    ScriptedExtension extension(device, u"com.didovaz.iOSUtils"_s);
    const auto interface = [](const QString& name, bool active = true) -> Value {
        return Object::create({{u"name"_s, name}, {u"active"_s, active}});
    };
    // Replaces the extension's answer and then asks for the connection, so each case starts from
    // its own list of interfaces.
    const auto connectionWith = [&](std::vector<Value> interfaces) {
        extension.answers[u"getNetworkInterfaces"_s] = std::make_shared<ValueList>(std::move(interfaces));
        return iOSUtils::getInstance().getConnectionType();
    };

    // No answer has been set yet, and that counts as no connection.
    EXPECT_EQ(iOSUtils::getInstance().getConnectionType(), u"not connected"_s);
    // The loopback lo0 is active but tells nothing about the connection. The cellular pdp_ip0
    // comes before en0 and decides.
    EXPECT_EQ(connectionWith({interface(u"lo0"_s), interface(u"pdp_ip0"_s), interface(u"en0"_s)}), u"mobile"_s);
    // An inactive interface and an entry that is no object are passed over, which leaves en0.
    EXPECT_EQ(connectionWith({interface(u"pdp_ip0"_s, false), {}, interface(u"en0"_s)}), u"wifi"_s);
}

TEST_F(Extensions, TheIOSUtilitiesAreCalledOnIOSAlone)
{
    ScriptedExtension extension(device, u"com.didovaz.iOSUtils"_s);
    for (const System system : {System::Android, System::IOS}) {
        device.deviceFacts.system = system;
        iOSUtils::getInstance().refreshStatusBar(iOSUtils::UIStatusBarStyleDefault);
        iOSUtils::getInstance().hideStatusBar();
        // Android gets true without a call to the extension. On iOS the extension is asked, and as
        // it has no answer set, the result is false.
        EXPECT_EQ(iOSUtils::getInstance().hasCameraPermissions(), system == System::Android);
    }
    // Both rounds share one extension, so three calls in place of six show that the Android round
    // never reached it.
    EXPECT_THAT(extension.calls, ElementsAre(u"refreshStatusBar UIStatusBarStyleDefault"_s, u"hideStatusBar NO"_s,
                                             u"hasCameraPermissions"_s));
}

} // namespace
} // namespace vz::test
