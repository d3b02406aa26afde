/*
 * Runs the server as a console program: it parses the command line, then either writes pictures
 * and ends, or builds a world from the chosen data set, serves it and enters the event loop. Bad
 * options and failed steps share one way out, which prints the reason to stderr and ends with a
 * failure code. The signals are connected before the server starts, and the address is announced
 * after listening has succeeded, since port 0 is settled only then.
 */
#include "devserver/DevServer.h"
#include "devserver/Recorder.h"
#include "devserver/data/CameraPictures.h"
#include "devserver/data/DataSets.h"
#include "platform/Settings.h"
#include "platform/Workers.h"
#include "platform/device/Clock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdlib>

using namespace vz;
using namespace vz::dev;

namespace {

using DataSet = World (*)(const QString& password);

// A name that is missing here looks up as a null function pointer, which readOptions reports as a
// bad --dataset.
const Map<DataSet> dataSets{{u"demo"_s, demoWorld}, {u"large"_s, largeWorld}};

struct Options {
    quint16 port = 0;
    DataSet dataSet = nullptr;
    QString password;
    QString recordFolder;
    QString pictureFolder;
};

// Leaves through std::exit, which does not unwind the stack, so the destructors of main's local
// objects do not run.
[[noreturn]] void fail(const QString& reason)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << reason << Qt::endl;
    std::exit(EXIT_FAILURE);
}

Options readOptions(const QCoreApplication& application)
{
    const QCommandLineOption port(u"port"_s, u"The port on 127.0.0.1; 0 takes any free one."_s, u"N"_s, u"0"_s);
    const QCommandLineOption dataSet(u"dataset"_s, u"demo (the default) or large."_s, u"NAME"_s, u"demo"_s);
    const QCommandLineOption password(u"password"_s, u"The password of all accounts."_s, u"TEXT"_s, demo::password);
    const QCommandLineOption record(u"record"_s, u"Writes each request and uploaded file there."_s, u"DIR"_s);
    const QCommandLineOption pictures(u"write-pictures"_s, u"Writes photos and the demo codes there, and ends."_s,
                                      u"DIR"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Stands in for the Vadezod server during development."_s);
    parser.addHelpOption();
    parser.addOptions({port, dataSet, password, record, pictures});
    // For --help or an unknown option, process() ends the program itself, so the checks below deal
    // with values alone.
    parser.process(application);

    bool isPort = false;
    const Options options{
        .port = parser.value(port).toUShort(&isPort),
        .dataSet = dataSets.value(parser.value(dataSet)),
        .password = parser.value(password),
        .recordFolder = parser.value(record),
        .pictureFolder = parser.value(pictures),
    };
    // toUShort clears the flag for text, negative numbers and overflow: "70000" fails here, while
    // "0" passes.
    if (!isPort)
        fail(u"--port takes a number from 0 to 65535."_s);
    if (!options.dataSet)
        fail(u"--dataset takes demo or large."_s);
    if (!parser.positionalArguments().isEmpty())
        fail(u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().first()));
    return options;
}

void recordRequests(DevServer& server, const QString& folder)
{
    if (!QDir().mkpath(folder))
        fail(u"Cannot create the folder %1."_s.arg(folder));
    // The recorder lives inside the connected lambda, and so as long as the connection. The lambda
    // is mutable because its captures would otherwise be const when record() is called.
    QObject::connect(&server, &DevServer::received, &server,
                     [recorder = Recorder(folder)](const Request& request) mutable { recorder.record(request); });
}

/// Scripts wait for the first line, and take the address from its end.
void announce(DevServer& server, const QString& password)
{
    QTextStream out(stdout);
    out << "Listening on " << server.url().toString() << "\nAccounts, ";
    // Only the stock password is echoed; one chosen on the command line stays out of the output.
    out << (password == demo::password ? u"all with the password \"%1\":\n"_s.arg(password)
                                       : u"all with the password given:\n"_s);
    for (const Account& account : std::as_const(server.world().accounts))
        out << "  " << account.userName.leftJustified(11) << account.description << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const WorkerPool workers;
    const Options options = readOptions(application);
    // This mode ends before a server exists, so it takes no port.
    if (!options.pictureFolder.isEmpty()) {
        if (!demo::writeCameraPictures(options.pictureFolder, Settings::builtIn().webDomain))
            fail(u"Cannot write pictures to %1."_s.arg(options.pictureFolder));
        return EXIT_SUCCESS;
    }

    SystemClock clock;
    DevServer server(options.dataSet(options.password));

    if (!options.recordFolder.isEmpty())
        recordRequests(server, options.recordFolder);
    QObject::connect(&server, &DevServer::rejected,
                     [](const QString& reason) { QTextStream(stderr) << "Rejected " << reason << Qt::endl; });
    if (!server.start(options.port))
        fail(u"Cannot listen on port %1: %2."_s.arg(options.port).arg(server.errorString()));
    announce(server, options.password);
    return QCoreApplication::exec();
}
