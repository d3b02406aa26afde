/*
 * Turns AMF 3 bytes into the cells, nodes, texts and traits of a Graph. readAmf3 picks a path by
 * the marker: plain values become cells at once, while the rest go through readNode, which numbers
 * a node and lets fill read its content, often by calling readAmf3 again. Later references index
 * the tables of texts, traits and nodes, so these must grow in the order of the input. Nodes are
 * filled through C++ references that live across nested reads, so Graph must keep their addresses
 * while it grows.
 */
#include "platform/amf/Parser.h"

#include "platform/amf/SmallMessage.h"
#include "platform/records/Conversions.h"

#include <algorithm>
#include <utility>

namespace vz::amf {

Parser::Parser(Input& input, Graph& graph) : m_input(input), m_graph(graph), m_emptyText(graph.add(u""_s)) {}

Graph::Cell Parser::readAmf3()
{
    switch (const auto marker = Marker(m_input.read<quint8>())) {
    case Marker::Undefined:
    case Marker::Null:
        return {};
    case Marker::False:
    case Marker::True:
        return marker == Marker::True;
    case Marker::Integer:
        // The shifts copy bit 28, the sign of a 29-bit integer, into the top three bits:
        // 0x1FFFFFFF becomes 0xFFFFFFF8 and then -1.
        return int(m_input.u29() << 3) >> 3;
    case Marker::Double:
        return m_input.read<double>();
    case Marker::String:
        return readText();
    default:
        // fill takes a marker it does not name for a vector, so unknown ones must be stopped here.
        if (marker > Marker::Dictionary)
            throw FormatError("a value is of an unknown type");
        return readNode(marker);
    }
}

Graph::TextIndex Parser::readText()
{
    const quint32 header = m_input.u29();
    if (!(header & Inline))
        return referenced(m_texts, header >> 1);
    // The empty text takes no number in m_texts. Entering it would shift the later references by
    // one.
    if (header == Inline)
        return m_emptyText;
    return m_texts.emplace_back(m_graph.add(m_input.text(header >> 1)));
}

Graph::TraitsIndex Parser::readTraits(quint32 header)
{
    // readNode has already tested the lowest bit. With inline traits, the bits from the fifth up
    // count the sealed names: 0x23 >> 4 gives 2.
    if (!(header & InlineTraits))
        return referenced(m_traits, header >> 2);

    Graph::Traits traits{.alias = m_graph[readText()],
                         .isDynamic = bool(header & Dynamic),
                         .isExternalizable = bool(header & Externalizable)};
    for (quint32 count = traits.isExternalizable ? 0 : header >> 4; count > 0; --count)
        traits.sealedNames.push_back(m_graph[readText()]);
    return m_traits.emplace_back(m_graph.add(std::move(traits)));
}

Graph::Cell Parser::readNode(Marker marker)
{
    const quint32 header = m_input.u29();
    if (!(header & Inline))
        return referenced(m_nodes, header >> 1);

    const Nesting nesting(m_depth);
    // Numbered before it is filled, so that its own content can refer to it and an outer node
    // comes before the inner ones.
    const Graph::NodeIndex index = m_nodes.emplace_back(m_graph.addNode());
    fill(m_graph[index], marker, header);
    return index;
}

void Parser::fill(Node& node, Marker marker, quint32 header)
{
    const quint32 count = header >> 1;
    switch (marker) {
    case Marker::Xml:
    case Marker::XmlDocument:
        node.value = m_input.text(count);
        break;
    case Marker::Date:
        node.value = momentOf(m_input.read<double>());
        break;
    case Marker::ByteArray:
        node.value = m_input.bytes(count).toByteArray();
        break;
    case Marker::Array:
        readArray(node, count);
        break;
    case Marker::Object:
        readObject(node, header);
        break;
    case Marker::Dictionary:
        readDictionary(node, count);
        break;
    default:
        readVector(node, marker, count);
    }
}

void Parser::readCells(Node& node, quint32 count)
{
    constexpr quint32 trustedCount = 64;
    node.cells.reserve(std::min(count, trustedCount));
    for (; count > 0; --count)
        node.cells.push_back(readAmf3());
}

void Parser::readNamedCells(Node& node)
{
    // Comparing indexes is enough, as readText gives m_emptyText for an inline empty text.
    for (auto name = readText(); name != m_emptyText; name = readText()) {
        node.cells.push_back(name);
        node.cells.push_back(readAmf3());
    }
}

void Parser::readArray(Node& node, quint32 count)
{
    readNamedCells(node);
    if (node.cells.empty()) {
        node.kind = Node::List;
        readCells(node, count);
        return;
    }

    // Positions turn into keys behind the named members: a name a and two entries give the cells
    // a, x, 0, y, 1, z.
    node.kind = Node::Object;
    for (quint32 position = 0; position < count; ++position) {
        node.cells.push_back(int(position));
        node.cells.push_back(readAmf3());
    }
}

void Parser::readVector(Node& node, Marker marker, quint32 count)
{
    node.kind = Node::List;
    m_input.read<quint8>(); // Whether its length is fixed.
    if (marker == Marker::ObjectVector) {
        // Read although the result is dropped, since a new text takes a number in m_texts.
        readText(); // The alias of its entries.
        readCells(node, count);
        return;
    }

    for (; count > 0; --count) {
        // Unsigned entries become doubles, because an int cannot hold those from 2147483648 up.
        if (marker == Marker::IntVector)
            node.cells.push_back(m_input.read<qint32>());
        else if (marker == Marker::UintVector)
            node.cells.push_back(double(m_input.read<quint32>()));
        else
            node.cells.push_back(m_input.read<double>());
    }
}

void Parser::readDictionary(Node& node, quint32 count)
{
    node.kind = Node::Object;
    m_input.read<quint8>(); // Whether its keys are weak.
    readCells(node, 2 * count);

    bool keysAreNames = true;
    for (size_t key = 0; key < node.cells.size(); key += 2)
        keysAreNames &= !std::holds_alternative<Graph::NodeIndex>(node.cells[key]);
    if (keysAreNames)
        return;

    // Some key is a node, so each pair becomes an object of its own: the cells k, 1, m, 2 turn
    // into two entries, the first with key k and value 1. The entries stay out of m_nodes, because
    // the input gave them no number.
    const auto traits = m_graph.add(Graph::Traits{.sealedNames = {u"key"_s, u"value"_s}});
    const auto pairs = std::exchange(node.cells, {});
    node.kind = Node::List;
    for (size_t key = 0; key < pairs.size(); key += 2) {
        const Graph::NodeIndex entry = m_graph.addNode();
        m_graph[entry] = {Node::Object, traits, {pairs[key], pairs[key + 1]}};
        node.cells.push_back(entry);
    }
}

void Parser::readObject(Node& node, quint32 header)
{
    const Graph::TraitsIndex index = readTraits(header);
    const Graph::Traits& traits = m_graph[index];
    if (traits.isExternalizable) {
        readExternal(node, traits.alias);
        return;
    }

    node.kind = Node::Object;
    node.traits = index;
    // Sealed values come first and without names, in the order of traits.sealedNames; dynamic
    // members follow as pairs of name and value.
    readCells(node, quint32(traits.sealedNames.size()));
    if (traits.isDynamic)
        readNamedCells(node);
}

void Parser::readExternal(Node& node, const QString& alias)
{
    if (alias == arrayCollectionAlias || alias == arrayListAlias || alias == objectProxyAlias) {
        node.kind = Node::Proxy;
        readCells(node, 1);
    } else if (const SmallMessage* message = SmallMessage::withAlias(alias)) {
        readSmallMessage(node, *message);
    } else {
        // Only its own class knows where such an object ends, so it cannot be skipped.
        throw FormatError("an externalizable object is of an unknown class");
    }
}

void Parser::readSmallMessage(Node& node, const SmallMessage& message)
{
    node.kind = Node::Object;
    node.traits = m_graph.add(Graph::Traits{.alias = message.fullAlias});
    for (const QStringList& names : message.sections) {
        for (const qsizetype position : readFlags()) {
            // A member beyond the known names is still read, to reach the next one and keep the
            // reference tables in step, and then dropped.
            const Cell member = readAmf3();
            if (position < names.size())
                node.cells.insert(node.cells.end(), {m_graph.add(names[position]), member});
        }
    }
}

std::vector<qsizetype> Parser::readFlags()
{
    std::vector<qsizetype> positions;
    // Starts with the bit set so that a first byte is read. The bytes 0x81 and 0x02 give the
    // positions 0 and 7 + 1 = 8.
    quint8 flags = SmallMessage::moreFlags;
    for (qsizetype first = 0; flags & SmallMessage::moreFlags; first += SmallMessage::flagsPerByte) {
        flags = m_input.read<quint8>();
        for (int bit = 0; bit < SmallMessage::flagsPerByte; ++bit) {
            if (flags >> bit & 1)
                positions.push_back(first + bit);
        }
    }
    return positions;
}

} // namespace vz::amf
