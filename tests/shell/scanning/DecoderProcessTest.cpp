#include "shell/scanning/DecoderProcess.h"
#include "platform/Literals.h"
#include "platform/storage/DurableFile.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <gmock/gmock.h>

#include <thread>

namespace vz::test {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

const decoder::GreyFrame blank{10, 10, QByteArray(100, '\xff')};

/// A frame of 700 x 700 on white with a code of `text`, and with it turned on its side too if `twice`.
decoder::GreyFrame frameWithCode(const std::string& text, bool twice,
                                 ZXing::BarcodeFormat format = ZXing::BarcodeFormat::Code128)
{
    ZXing::MultiFormatWriter writer(format);
    writer.setMargin(10);
    const auto modules =
        ZXing::ToMatrix<uchar>(writer.encode(text, 300, format == ZXing::BarcodeFormat::QRCode ? 300 : 120));
    const QImage code(modules.data(), modules.width(), modules.height(), modules.width(), QImage::Format_Grayscale8);
    QImage frame(700, 700, QImage::Format_Grayscale8);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.drawImage(20, 20, code);
    if (twice) {
        painter.translate(620, 250);
        painter.rotate(90);
        painter.drawImage(0, 0, code);
    }
    painter.end();
    decoder::GreyFrame grey{frame.width(), frame.height(), {}};
    for (int row = 0; row < frame.height(); ++row)
        grey.pixels.append(reinterpret_cast<const char*>(frame.constScanLine(row)), frame.width());
    return grey;
}

/// A reader played by the shell. It does not read the frames, which the socket takes whole while they are this small.
QStringList standIn(const char* script)
{
    return {u"/bin/sh"_s, u"-c"_s, QString::fromUtf8(script)};
}

TEST(DecoderProcess, AReaderThatFailsOnAFrameIsEndedAndTheFrameReadsAsNoCode)
{
    const struct {
        const char* failure;
        QStringList command;
    } failures[] = {
        {"it ends at once", standIn("kill -ABRT $$")},
        {"it never answers", standIn("exec sleep 60")},
        {"it answers with a text past the bound",
         standIn(R"(printf '\000\000\020\000'; exec head -c 1048576 /dev/zero)")},
        {"it announces 2 GiB", standIn(R"(printf '\377\377\377\177'; exec cat /dev/zero)")},
        {"it ends half-way through its answer", standIn(R"(printf '\005\000\000\000ab')")},
        {"it is not there", {u"/no/such/reader"_s}},
    };
    for (const auto& [failure, command] : failures) {
        DecoderProcess reader(command, 300ms);
        const auto start = steady_clock::now();
        EXPECT_TRUE(reader.textOfCodeIn(blank).isNull()) << failure;
        EXPECT_LT(steady_clock::now() - start, 2s) << failure;
        EXPECT_EQ(reader.pid(), -1) << failure;
    }
}

/// The lines that the code reader logs about starting, while it lives.
class StartLog {
public:
    StartLog() { previous = qInstallMessageHandler(&StartLog::take); }
    ~StartLog() { qInstallMessageHandler(previous); }
    static inline int lines = 0;

private:
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains("cannot start"_L1))
            ++lines;
        previous(type, context, message);
    }
    static inline QtMessageHandler previous = nullptr;
};

TEST(DecoderProcess, AReaderThatCannotStartIsTriedAgainOnlyAfterASecondAndSaysSoOnce)
{
    const QTemporaryDir folder;
    const QString starts = folder.filePath(u"starts"_s);
    const struct {
        const char* failure;
        QStringList command;
    } failures[] = {
        {"it is not there", {u"/no/such/reader"_s}},
        {"it exits at once", standIn(qPrintable(u"echo started >>'%1'; exit 127"_s.arg(starts)))},
    };
    for (const auto& [failure, command] : failures) {
        SCOPED_TRACE(failure);
        const StartLog log;
        StartLog::lines = 0;
        DecoderProcess reader(command, 300ms);
        const auto first = steady_clock::now();
        for (int frame = 0; frame < 30; ++frame)
            EXPECT_TRUE(reader.textOfCodeIn(blank).isNull());
        ASSERT_LT(steady_clock::now() - first, 900ms) << "the frames came within the back-off";
        EXPECT_EQ(StartLog::lines, 1);

        std::this_thread::sleep_until(first + 1100ms);
        EXPECT_TRUE(reader.textOfCodeIn(blank).isNull());
        EXPECT_EQ(StartLog::lines, 2);
    }
    EXPECT_EQ(readFile(starts), "started\nstarted\n");
}

TEST(DecoderProcess, AFrameOnWhichTheDecodingLibraryAbortsCostsOnlyThatFrame)
{
    // Asked for every code in a frame, the library fails an assertion as it merges a one-dimensional code that it saw
    // both upright and on its side, and ends the process. The application's own reader asks for one code of the
    // symbologies that we print, on which no frame has been found to do that, so a reader that asks for all stands in.
    DecoderProcess reader({QCoreApplication::applicationDirPath() + u"/every-code-reader"_s});
    EXPECT_EQ(reader.textOfCodeIn(frameWithCode("1000123", false, ZXing::BarcodeFormat::QRCode)), u"1000123"_s);
    const pid_t first = reader.pid();
    ASSERT_GT(first, 0);
    EXPECT_TRUE(reader.textOfCodeIn(frameWithCode("1000123", true)).isNull());
    EXPECT_EQ(reader.pid(), -1) << "the library ended the reader";
    EXPECT_EQ(reader.textOfCodeIn(frameWithCode("1000124", false, ZXing::BarcodeFormat::QRCode)), u"1000124"_s)
        << "the next frame is read";
    EXPECT_NE(reader.pid(), first);
}

TEST(DecoderProcess, TheApplicationsReaderReadsTheFrameThatEndsAReaderOfEveryCode)
{
    DecoderProcess reader;
    EXPECT_EQ(reader.textOfCodeIn(frameWithCode("1000123", true)), u"1000123"_s);
    EXPECT_GT(reader.pid(), 0);
}

TEST(DecoderProcess, EachFrameGetsOnlyItsOwnAnswer)
{
    // One answers a frame and ends; the other says two answers at once, the second of which nobody asked for.
    DecoderProcess once(standIn(R"(head -c 108 >/dev/null; printf '\002\000\000\000ab')"));
    DecoderProcess twice(standIn(R"(printf '\001\000\000\000A\001\000\000\000B'; exec sleep 60)"));
    std::vector<QString> answers;
    for (int frame = 0; frame < 2; ++frame)
        answers.insert(answers.end(), {once.textOfCodeIn(blank), twice.textOfCodeIn(blank)});
    EXPECT_THAT(answers, ElementsAre(u"ab"_s, u"A"_s, u"ab"_s, u"A"_s));
}

} // namespace
} // namespace vz::test
