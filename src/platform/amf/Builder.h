#pragma once

#include "platform/amf/Amf.h"
#include "platform/amf/Graph.h"

#include <vector>

namespace vz::amf {

/// Turns a Graph into values. It follows owning references first and links last, so everything is complete before a
/// setter sees it, nothing comes to own itself, and no chain of owners is longer than the nesting limit.
class Builder {
public:
    Builder(Graph& graph, const AliasTable& aliases, Source source);

    Value build(const Graph::Cell& root);

private:
    using Node = Graph::Node;

    /// What traits mean to us: no type for an unknown alias, no field for an unknown member.
    struct Layout {
        const RecordType* type = nullptr;
        std::vector<const Field*> sealedFields;
    };

    struct Progress {
        bool hasBegun = false;
        int height = 0; ///< The longest chain of owners that starts at the node.
    };

    struct PendingLink {
        Ref<Record> record;
        const Field* field;
        Graph::Cell target;
    };

    static Layout layoutOf(const Graph::Traits& traits, const AliasTable& aliases);

    Value valueOf(const Graph::Cell& cell);
    const Value& valueOf(Graph::NodeIndex index);
    Value buildNode(const Node& node);
    Value buildList(const Node& node);
    Value buildObject(const Node& node);
    Value buildRecord(const Node& node, const Layout& layout);
    void takeMember(const Ref<Record>& record, const Field* field, const Graph::Cell& cell);
    void setField(Record& record, const Field& field, const Graph::Cell& cell);

    Graph& m_graph;
    Source m_source;
    std::vector<Layout> m_layouts;
    std::vector<Progress> m_progress;
    std::vector<PendingLink> m_links;
    int m_depth = 0;
    int m_tallestChild = 0;
};

} // namespace vz::amf
