/*
 * Declares one reader for both AMF 0 and AMF 3, since an AMF 0 value may switch to AMF 3 inside.
 * Its tables last as long as the Parser, so a reference can reach back into values read earlier by
 * the same one.
 */
#pragma once

#include "platform/amf/Graph.h"
#include "platform/amf/Input.h"

#include <vector>

namespace vz::amf {

struct SmallMessage;

/// Reads one value into a Graph. Memory is taken only for what has been read, never for what a count announces.
class Parser {
public:
    Parser(Input& input, Graph& graph);

    Graph::Cell readAmf3();
    Graph::Cell readAmf0();

private:
    using Cell = Graph::Cell;
    using Node = Graph::Node;

    // Turns a number from the input into an index of the Graph. A position equal to the table's
    // size is already one too far.
    template <typename Index>
    static Index referenced(const std::vector<Index>& table, quint32 position)
    {
        if (position >= table.size())
            throw FormatError("a reference leads nowhere");
        return table[position];
    }

    Graph::TextIndex readText();
    Graph::TraitsIndex readTraits(quint32 header);
    Cell readNode(Marker marker);
    void fill(Node& node, Marker marker, quint32 header);
    void readCells(Node& node, quint32 count);
    void readNamedCells(Node& node);
    void readArray(Node& node, quint32 count);
    void readVector(Node& node, Marker marker, quint32 count);
    void readDictionary(Node& node, quint32 count);
    void readObject(Node& node, quint32 header);
    void readExternal(Node& node, const QString& alias);
    void readSmallMessage(Node& node, const SmallMessage& message);
    std::vector<qsizetype> readFlags();

    Cell readAmf0(Amf0Marker marker);
    Cell readAmf0Node(Amf0Marker marker);
    Cell readAmf0Date();
    void readAmf0Members(Node& node);

    Input& m_input;
    Graph& m_graph;
    const Graph::TextIndex m_emptyText;
    std::vector<Graph::TextIndex> m_texts;
    std::vector<Graph::TraitsIndex> m_traits;
    std::vector<Graph::NodeIndex> m_nodes;
    // AMF 0 numbers its nodes apart from AMF 3, so a reference is looked up in the table of its
    // own format.
    std::vector<Graph::NodeIndex> m_amf0Nodes;
    int m_depth = 0;
};

} // namespace vz::amf
