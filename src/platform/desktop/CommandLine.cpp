/*
 * Turns the program's arguments into a checked start place or full launch options, or into the
 * message and code of an early exit. Both entry points go through parse, which declares the
 * options, answers help and version, and then runs the reader it was given. The small checking
 * functions throw BadValue, and parse alone catches it, so no exception of that type reaches the
 * caller.
 */
#include "platform/desktop/CommandLine.h"

#include "platform/Literals.h"

#include <QCommandLineParser>
#include <QDir>
#include <QHostAddress>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>
#include <type_traits>

namespace vz {

namespace {

constexpr int usageError = 2;

struct BadValue {
    QString message;
};

void declareOptions(QCommandLineParser& parser, const Settings& defaults)
{
    // Qt builds this path from the organization and application names, so those must be set before
    // parsing.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    parser.setApplicationDescription(u"Inspections, work orders and reports for facility services."_s);
    parser.addOptions({
        {u"server"_s, u"Base URL of the server: https, or http on loopback."_s, u"URL"_s,
         defaults.serverUrl.toString()},
        {u"push"_s, u"Base URL of the push service."_s, u"URL"_s, defaults.pushUrl.toString()},
        {u"data-dir"_s, u"Where the application keeps its data."_s, u"DIR"_s, dataFolder},
        {u"device"_s, u"phone (the default), tablet or tablet-portrait."_s, u"KIND"_s, u"phone"_s},
        {u"language"_s, u"A language other than the system's, such as es or fr-CA."_s, u"CODE"_s},
        {u"camera"_s, u"A picture, or a folder of pictures, that the camera sees."_s, u"PATH"_s},
        {{u"h"_s, u"help"_s}, u"Shows this help."_s},
        {u"version"_s, u"Shows the version."_s},
    });
    parser.addPositionalArgument(u"link"_s, u"A link to open, such as that of a work order."_s, u"[link]"_s);
}

bool isLoopback(const QString& host)
{
    return host == "localhost"_L1 || QHostAddress(host).isLoopback();
}

QUrl baseUrl(const QString& option, const QString& text)
{
    QUrl url(text, QUrl::StrictMode);
    const bool isSecure = url.scheme() == "https"_L1 || (url.scheme() == "http"_L1 && isLoopback(url.host()));
    if (!url.isValid() || url.host().isEmpty() || !isSecure)
        throw BadValue{u"%1 needs an https URL; http is accepted for loopback only."_s.arg(option)};
    if (url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        throw BadValue{u"%1 needs a base URL, without a query, a fragment or a user name."_s.arg(option)};
    return url.path().endsWith(u'/') ? url : QUrl(text + u'/');
}

// A folder that does not exist yet passes, since DataFolderClaim creates it. A relative path
// counts from the working directory.
QString dataFolder(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isFile())
        throw BadValue{u"--data-dir needs a folder."_s};
    return QDir::cleanPath(QDir(path).absolutePath());
}

QSize screenSize(const QString& device)
{
    static const QMap<QString, QSize> screens{
        {u"phone"_s, {390, 780}},
        {u"tablet"_s, {1024, 768}},
        {u"tablet-portrait"_s, {768, 1024}},
    };
    // QMap keeps its keys sorted, so the message lists them in a fixed order.
    if (!screens.contains(device))
        throw BadValue{u"--device needs one of: %1."_s.arg(screens.keys().join(", "_L1))};
    return screens[device];
}

// Up to two subtags may follow, so zh-Hant-TW passes and fr_CA becomes fr-CA, but "english" fails.
// An empty code fails as well, which leaves a null language to mean the system's.
QString language(QString code)
{
    static const QRegularExpression form(uR"(\A[a-z]{2,3}([-_][A-Za-z0-9]{2,4}){0,2}\z)"_s);
    if (!form.match(code).hasMatch())
        throw BadValue{u"--language needs a code such as es or fr-CA."_s};
    return code.replace(u'_', u'-');
}

QString cameraPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isReadable())
        throw BadValue{u"--camera needs a picture or a folder that exists."_s};
    return info.absoluteFilePath();
}

// Without a link the result is a null string, which DataFolderClaim takes as nothing to deliver. A
// link without "://", such as a mailto: one, is refused.
QString invokeUrl(const QStringList& links)
{
    if (links.size() > 1 || (!links.isEmpty() && !links.first().contains("://"_L1)))
        throw BadValue{u"Besides options only one link can be given; see --help."_s};
    return links.value(0);
}

StartPlace startPlaceOf(const QCommandLineParser& parser)
{
    return {.dataFolder = dataFolder(parser.value(u"data-dir"_s)),
            .invokeUrl = invokeUrl(parser.positionalArguments())};
}

// The first bad value ends the reading, so a message names one problem even if there are several.
LaunchOptions optionsOf(const QCommandLineParser& parser, const Settings& defaults)
{
    const StartPlace place = startPlaceOf(parser);
    LaunchOptions options{
        .settings = defaults,
        .dataFolder = place.dataFolder,
        .screenSize = screenSize(parser.value(u"device"_s)),
        .invokeUrl = place.invokeUrl,
    };
    if (parser.isSet(u"language"_s))
        options.language = language(parser.value(u"language"_s));
    if (parser.isSet(u"camera"_s))
        options.cameraPath = cameraPath(parser.value(u"camera"_s));

    const QString push = parser.value(u"push"_s);
    // An empty push URL is allowed and stays empty. The server's has no such exception: if the
    // default is empty too, baseUrl throws.
    options.settings.pushUrl = push.isEmpty() ? QUrl() : baseUrl(u"--push"_s, push);
    options.settings.serverUrl = baseUrl(u"--server"_s, parser.value(u"server"_s));
    return options;
}

/// Help, the version and unknown options end every start; `read` checks the values that it needs.
template <typename Read>
auto parse(const QStringList& arguments, const Settings& defaults, Read read)
    -> std::variant<std::invoke_result_t<Read, const QCommandLineParser&>, EarlyExit>
{
    QCommandLineParser parser;
    declareOptions(parser, defaults);
    // Unlike process(), parse() neither prints nor exits, which leaves both to the caller. An
    // unknown option fails here, even beside --help.
    if (!parser.parse(arguments))
        return EarlyExit{parser.errorText().simplified(), usageError};
    // Comes before the values are checked, so --help works beside a bad --device.
    if (parser.isSet(u"help"_s))
        return EarlyExit{parser.helpText().trimmed()};
    if (parser.isSet(u"version"_s))
        return EarlyExit{QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()};

    try {
        return read(parser);
    } catch (const BadValue& bad) {
        return EarlyExit{bad.message, usageError};
    }
}

} // namespace

// Help and the version go to stdout, where they can be piped; errors go to stderr.
int EarlyExit::report() const
{
    std::fprintf(code == 0 ? stdout : stderr, "%s\n", qPrintable(message));
    return code;
}

std::variant<StartPlace, EarlyExit> parseStartPlace(const QStringList& arguments)
{
    // The built-in settings only fill in the defaults of options that startPlaceOf does not read.
    return parse(arguments, Settings::builtIn(), startPlaceOf);
}

std::variant<LaunchOptions, EarlyExit> parseCommandLine(const QStringList& arguments, const Settings& defaults)
{
    return parse(arguments, defaults,
                 [&defaults](const QCommandLineParser& parser) { return optionsOf(parser, defaults); });
}

} // namespace vz
