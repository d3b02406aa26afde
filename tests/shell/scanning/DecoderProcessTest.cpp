#include "shell/scanning/DecoderProcess.h"
#include "platform/Literals.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

const decoder::GreyFrame blank{10, 10, QByteArray(100, '\xff')};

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
