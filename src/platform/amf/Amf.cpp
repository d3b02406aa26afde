/*
 * Joins the steps of encoding and decoding, and turns a FormatError from any of them into an empty
 * result. Decoding goes through a Graph: the bytes are parsed into it completely, then values are
 * built from it.
 */
#include "platform/amf/Amf.h"

#include "platform/amf/Builder.h"
#include "platform/amf/Parser.h"
#include "platform/amf/Writer.h"

namespace vz::amf {

namespace {
/// Large enough that handing a piece over costs little, small enough that the taker starts early.
constexpr qsizetype pieceSize = 32 * 1024;
} // namespace

std::optional<QByteArray> encode(const Value& value, const AliasTable& aliases)
{
    return attempt([&] {
        Output output;
        Writer(output, aliases).write(value);
        return output.takeAll();
    });
}

bool encode(const Value& value, const AliasTable& aliases, const std::function<void(QByteArrayView)>& take)
{
    return attempt([&] {
               Output output;
               output.handOverTo(take, pieceSize);
               Writer(output, aliases).write(value);
               // Hands over the rest, which did not fill a piece; the array returned is empty.
               output.takeAll();
               return true;
           })
        .has_value();
}

std::optional<Value> decode(QByteArrayView bytes, const AliasTable& aliases, Source source, QString* error)
{
    const auto read = [&] {
        Input input(bytes);
        Graph graph;
        const Graph::Cell root = Parser(input, graph).readAmf3();
        // Checked before building, so trailing data is refused before any setter runs.
        input.expectEnd();
        return Builder(graph, aliases, source).build(root);
    };
    return attempt(read, error);
}

} // namespace vz::amf
