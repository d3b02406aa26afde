/*
 * Writes and reads AMF packets: a version, then counted headers and counted bodies, each with its
 * names and one value. The envelope is AMF 0, and values switch to AMF 3 inside it. Every value is
 * read into a Graph of its own and built before the next is read, so setters of earlier values
 * have run even if a later one fails.
 */
#include "platform/amf/Packet.h"

#include "platform/amf/Builder.h"
#include "platform/amf/Parser.h"
#include "platform/amf/Writer.h"

#include <utility>

namespace vz::amf {

namespace {

constexpr quint16 amf3Version = 3;
constexpr quint32 unknownLength = 0xFFFFFFFF;

/// A list stays an AMF 0 array, as a server expects of a request's body.
void writeSwitched(Output& output, const Value& value, const AliasTable& aliases)
{
    const auto* list = value.getIf<Ref<ValueList>>();
    if (list) {
        // A list of two gives the array marker, the count 2 in four bytes, and then a switch
        // marker before each item. Any other value is written as a single item without the array
        // part.
        output.write(Amf0Marker::StrictArray);
        output.write(quint32((*list)->items().size()));
    }
    Writer writer(output, aliases);
    for (const Value& item : list ? (*list)->items() : std::vector{value}) {
        output.write(Amf0Marker::SwitchToAmf3);
        writer.write(item);
    }
}

void writeValue(Output& output, const Value& value, const AliasTable& aliases)
{
    // The length comes before the content, so the content is collected separately first.
    Output content;
    writeSwitched(content, value, aliases);
    output.write(std::in_range<qint32>(content.size()) ? quint32(content.size()) : unknownLength);
    // Pieces of 16 KiB or more are still shared here, not copied.
    for (const QByteArray& piece : content.takePieces())
        output.bytes(piece);
}

Value readValue(Input& input, const AliasTable& aliases)
{
    // The value is parsed to its own end, so the length is read only to get past it.
    input.read<quint32>(); // Its length, which many writers leave open.
    Graph graph;
    const Graph::Cell root = Parser(input, graph).readAmf0();
    return Builder(graph, aliases, Source::Wire).build(root);
}

Packet readPacket(Input input, const AliasTable& aliases)
{
    if (input.read<quint16>() > amf3Version)
        throw FormatError("the data is no AMF packet");

    Packet packet;
    // Braces evaluate their entries from left to right, which keeps these reads in the order of
    // the bytes.
    for (auto count = input.read<quint16>(); count > 0; --count)
        packet.headers.push_back({input.shortText(), input.read<quint8>() != 0, readValue(input, aliases)});
    for (auto count = input.read<quint16>(); count > 0; --count)
        packet.bodies.push_back({input.shortText(), input.shortText(), readValue(input, aliases)});
    input.expectEnd();
    return packet;
}

} // namespace

std::optional<QByteArrayList> encodePacket(const Packet& packet, const AliasTable& aliases)
{
    return attempt([&] {
        Output output;
        output.write(amf3Version);
        output.write(quint16(packet.headers.size()));
        for (const Packet::Header& header : packet.headers) {
            output.shortText(header.name);
            output.write(quint8(header.mustUnderstand));
            writeValue(output, header.value, aliases);
        }
        output.write(quint16(packet.bodies.size()));
        for (const Packet::Body& body : packet.bodies) {
            output.shortText(body.target);
            output.shortText(body.response);
            writeValue(output, body.value, aliases);
        }
        // Left in pieces, so large byte arrays are not joined into one copy.
        return output.takePieces();
    });
}

std::optional<Packet> decodePacket(QByteArrayView bytes, const AliasTable& aliases, QString* error)
{
    return attempt([&] { return readPacket(Input(bytes), aliases); }, error);
}

} // namespace vz::amf
