/*
 * Reads the AMF 0 side of Parser into the same Graph. readAmf0 takes a marker and either returns a
 * plain cell or has readAmf0Node fill a node, whose entries and members come back through
 * readAmf0. Only those nodes can be referred to; texts have no table here.
 */
#include "platform/amf/Parser.h"

#include "platform/records/Conversions.h"

namespace vz::amf {

Graph::Cell Parser::readAmf0()
{
    return readAmf0(Amf0Marker(m_input.read<quint8>()));
}

Graph::Cell Parser::readAmf0(Amf0Marker marker)
{
    switch (marker) {
    case Amf0Marker::SwitchToAmf3:
        // Covers one value: the entries or members after it are read as AMF 0 again.
        return readAmf3();
    case Amf0Marker::Null:
    case Amf0Marker::Undefined:
    case Amf0Marker::Unsupported:
        return {};
    case Amf0Marker::Boolean:
        return m_input.read<quint8>() != 0;
    case Amf0Marker::Number:
        return m_input.read<double>();
    case Amf0Marker::String:
        return m_graph.add(m_input.shortText());
    case Amf0Marker::LongString:
    case Amf0Marker::XmlDocument:
        return m_graph.add(m_input.text(m_input.read<quint32>()));
    case Amf0Marker::Date:
        return readAmf0Date();
    case Amf0Marker::Reference:
        return referenced(m_amf0Nodes, m_input.read<quint16>());
    case Amf0Marker::Object:
    case Amf0Marker::TypedObject:
    case Amf0Marker::AssociativeArray:
    case Amf0Marker::StrictArray:
        return readAmf0Node(marker);
    default:
        throw FormatError("a value is of an unknown type");
    }
}

Graph::Cell Parser::readAmf0Date()
{
    // Unlike a date in AMF 3, this node is not entered in the table of its format, so it takes no
    // number.
    const Graph::NodeIndex index = m_graph.addNode();
    m_graph[index].value = momentOf(m_input.read<double>());
    m_input.read<qint16>(); // A time zone, which the format does not use.
    return index;
}

Graph::Cell Parser::readAmf0Node(Amf0Marker marker)
{
    const Nesting nesting(m_depth);
    // Entered ahead of its content, so that a member can refer back to the object around it.
    const Graph::NodeIndex index = m_amf0Nodes.emplace_back(m_graph.addNode());
    Node& node = m_graph[index];
    if (marker == Amf0Marker::StrictArray) {
        node.kind = Node::List;
        for (auto count = m_input.read<quint32>(); count > 0; --count)
            node.cells.push_back(readAmf0());
        return index;
    }

    if (marker == Amf0Marker::TypedObject)
        node.traits = m_graph.add(Graph::Traits{.alias = m_input.shortText()});
    else if (marker == Amf0Marker::AssociativeArray)
        m_input.read<quint32>(); // A count that is only a hint.
    readAmf0Members(node);
    return index;
}

void Parser::readAmf0Members(Node& node)
{
    node.kind = Node::Object;
    for (;;) {
        // Only an empty name followed by the end marker ends the object: a member may have an empty name.
        const QString name = m_input.shortText();
        // The marker is read ahead of its value to spot the end, and otherwise handed on to
        // readAmf0: 00 00 09 ends the object, while 00 00 05 is a null member with an empty name.
        const auto marker = Amf0Marker(m_input.read<quint8>());
        if (name.isEmpty() && marker == Amf0Marker::ObjectEnd)
            return;
        node.cells.push_back(m_graph.add(name));
        node.cells.push_back(readAmf0(marker));
    }
}

} // namespace vz::amf
