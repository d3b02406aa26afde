/*
 * Gives every fuzzer its main(), and the helpers they share. Depending on the arguments and the
 * build, it writes the seeds to a folder, hands run() to the fuzzing engine, or runs files or
 * seeds once each. The application, workers and clock are set up first and outlive every input.
 */
#include "FuzzTarget.h"
#include "platform/Literals.h"
#include "platform/Workers.h"
#include "support/ManualClock.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string_view>

// Usage: fuzz-NAME --write-seeds FOLDER
//        fuzz-NAME [OPTION...] [FOLDER...]   the fuzzing engine's options and corpus folders (fuzz preset)
//        fuzz-NAME [FILE...]                 runs the files, or else the seeds, once each (any other preset)

#ifdef VZ_FUZZING
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*callback)(const uint8_t* data, size_t size));
#endif

namespace vz::fuzz {

List<Value> everyRecord(const AliasTable& aliases)
{
    QStringList names = aliases.aliases();
    // Sorted, so that the same table gives the same seeds each time.
    names.sort();
    List<Value> records;
    for (const QString& name : names)
        records.append(aliases.typeOf(name)->create());
    return records;
}

void check(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    // An abort counts as a crash for the engine, which then keeps the input; a normal exit would
    // not say which promise broke.
    std::abort();
}

namespace {

#ifdef VZ_FUZZING
int runOnce(const uint8_t* data, size_t size)
{
    run(QByteArrayView(data, qsizetype(size)));
    return 0;
}
#endif

int writeSeeds(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return EXIT_FAILURE;
    int number = 0;
    for (const QByteArray& seed : seeds()) {
        QFile file(QDir(folder).filePath(u"seed-%1"_s.arg(++number)));
        // A short write fails too, so no truncated seed passes for a whole one.
        if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size())
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

#ifndef VZ_FUZZING
int runFiles(int argc, char** argv)
{
    std::vector<QByteArray> inputs;
    // All files are read before the first runs, so an unreadable one ends the program early.
    for (int index = 1; index < argc; ++index) {
        QFile file(QString::fromLocal8Bit(argv[index]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read %s\n", argv[index]);
            return EXIT_FAILURE;
        }
        inputs.push_back(file.readAll());
    }
    if (argc == 1)
        inputs = seeds();
    for (const QByteArray& input : inputs)
        run(input);
    std::printf("%zu inputs read without a fault\n", inputs.size());
    return EXIT_SUCCESS;
}
#endif

} // namespace
} // namespace vz::fuzz

int main(int argc, char** argv)
{
    using namespace vz::fuzz;
    // Both variables must be set before the application is made, which reads them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    // Qt sees the program's name alone, and the remaining arguments stay untouched for the engine.
    // It keeps a reference to this count, which therefore has to outlive the application.
    int applicationArgc = 1;
    const QGuiApplication application(applicationArgc, argv);
    const vz::WorkerPool workers;
    const vz::test::ManualClock clock; // Records read the time as they are made.
    if (argc == 3 && std::string_view(argv[1]) == "--write-seeds")
        return writeSeeds(QString::fromLocal8Bit(argv[2]));
#ifdef VZ_FUZZING
    return LLVMFuzzerRunDriver(&argc, &argv, runOnce);
#else
    return runFiles(argc, argv);
#endif
}
