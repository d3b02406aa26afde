/*
 * Builds values from a completely parsed Graph in two passes. The first walks from the root
 * through owning references, building each node it reaches once and keeping its value in the node.
 * Links between records are queued meanwhile and set afterwards, when the records they point back
 * to are complete.
 */
#include "platform/amf/Builder.h"

#include "platform/amf/Format.h"
#include "platform/records/Record.h"

#include <algorithm>
#include <utility>

namespace vz::amf {

Builder::Builder(Graph& graph, const AliasTable& aliases, Source source)
    : m_graph(graph), m_source(source), m_progress(graph.nodes.size())
{
    for (const Graph::Traits& traits : graph.traits)
        m_layouts.push_back(layoutOf(traits, aliases));
}

Builder::Layout Builder::layoutOf(const Graph::Traits& traits, const AliasTable& aliases)
{
    Layout layout{aliases.typeOf(traits.alias)};
    if (layout.type) {
        // An unknown member leaves a null entry, so fields and cells stay in step in
        // buildRecord().
        for (const QString& name : traits.sealedNames)
            layout.sealedFields.push_back(layout.type->field(name));
    }
    return layout;
}

Value Builder::build(const Graph::Cell& root)
{
    Value value = valueOf(root);
    while (!m_links.empty()) {
        // Setting a link can build nodes that queue further links, so the batch is moved out
        // before it is walked and the outer loop goes on until none are added.
        for (const PendingLink& link : std::exchange(m_links, {}))
            setField(*link.record, *link.field, link.target);
    }
    return value;
}

Value Builder::valueOf(const Graph::Cell& cell)
{
    return std::visit(
        [this]<typename Held>(Held held) -> Value {
            if constexpr (std::is_same_v<Held, Graph::NodeIndex>)
                return valueOf(held);
            else if constexpr (std::is_same_v<Held, Graph::TextIndex>)
                return m_graph[held];
            else if constexpr (std::is_same_v<Held, std::monostate>)
                return {};
            else
                return held;
        },
        cell);
}

// A node has no value while it is being built, so a reference to it from within reads as null.
const Value& Builder::valueOf(Graph::NodeIndex index)
{
    Node& node = m_graph[index];
    Progress& progress = m_progress[size_t(index)];
    if (!std::exchange(progress.hasBegun, true)) {
        const Nesting nesting(m_depth);
        // Heights are gathered through m_tallestChild: it is set aside, collects the heights of
        // this node's children, and is then put back for the parent. A list of one date gets
        // height 1 + 1 = 2.
        const int tallestSibling = std::exchange(m_tallestChild, 0);
        node.value = buildNode(node);
        progress.height = std::exchange(m_tallestChild, tallestSibling) + 1;
        // The depth alone misses nodes that were built earlier, since they are not walked again. A
        // link target 100 levels deep above a finished node of height 200 stays within the depth
        // limit, but its chain of 300 is refused here.
        Nesting::check(progress.height);
    }
    m_tallestChild = std::max(m_tallestChild, progress.height);
    return node.value;
}

Value Builder::buildNode(const Node& node)
{
    switch (node.kind) {
    case Node::Leaf:
        return node.value;
    case Node::Proxy:
        return valueOf(node.cells.front());
    case Node::List:
        return buildList(node);
    case Node::Object:
        break;
    }
    const Layout& layout = m_layouts[size_t(node.traits)];
    return layout.type ? buildRecord(node, layout) : buildObject(node);
}

Value Builder::buildList(const Node& node)
{
    std::vector<Value> items;
    items.reserve(node.cells.size());
    for (const Graph::Cell& cell : node.cells)
        items.push_back(valueOf(cell));
    return std::make_shared<ValueList>(std::move(items));
}

Value Builder::buildObject(const Node& node)
{
    const Graph::Traits& traits = m_graph[node.traits];
    auto object = Object::create();
    object->setAlias(traits.alias);
    auto cell = node.cells.begin();
    for (const QString& name : traits.sealedNames)
        object->append(name, valueOf(*cell++));
    for (; cell != node.cells.end(); cell += 2)
        object->append(valueOf(cell[0]).to<QString>(), valueOf(cell[1]));
    return object;
}

Value Builder::buildRecord(const Node& node, const Layout& layout)
{
    Ref<Record> record = layout.type->create();
    auto cell = node.cells.begin();
    // The cell is passed over even when its field is unknown; a node reached only through such
    // members is never built.
    for (const Field* field : layout.sealedFields)
        takeMember(record, field, *cell++);
    for (; cell != node.cells.end(); cell += 2)
        takeMember(record, layout.type->field(valueOf(cell[0]).to<QString>()), cell[1]);
    return record;
}

void Builder::takeMember(const Ref<Record>& record, const Field* field, const Graph::Cell& cell)
{
    if (!field)
        return;
    // The target may be an owner still being built, which would read as null now. Null and plain
    // values cannot be, so they are set at once.
    if (field->isLink && std::holds_alternative<Graph::NodeIndex>(cell))
        m_links.push_back({record, field, cell});
    else
        setField(*record, *field, cell);
}

void Builder::setField(Record& record, const Field& field, const Graph::Cell& cell)
{
    (m_source == Source::Snapshot ? field.restore : field.write)(record, valueOf(cell));
}

} // namespace vz::amf
