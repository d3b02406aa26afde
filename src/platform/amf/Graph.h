#pragma once

#include "platform/records/Value.h"

#include <deque>
#include <variant>
#include <vector>

namespace vz::amf {

/// What the bytes say, with indexes for references. It owns nothing twice, so any cycle in it is harmless.
struct Graph {
    enum class TextIndex : quint32 {};
    enum class TraitsIndex : quint32 { Anonymous };
    enum class NodeIndex : quint32 {};

    using Cell = std::variant<std::monostate, bool, int, double, TextIndex, NodeIndex>;

    struct Traits {
        QString alias;
        std::vector<QString> sealedNames;
        bool isDynamic = false;
        bool isExternalizable = false;
    };

    /// Anything that can be referred to.
    struct Node {
        enum Kind : quint8 {
            Leaf,   ///< A date, bytes or XML, ready in `value`.
            List,   ///< One cell for each entry.
            Object, ///< One cell for each sealed member, then a name and a value for each other member.
            Proxy,  ///< Stands for its only cell.
        };

        Kind kind = Leaf;
        TraitsIndex traits = TraitsIndex::Anonymous;
        std::vector<Cell> cells;
        Value value;
    };

    const QString& operator[](TextIndex index) const { return texts[size_t(index)]; }
    const Traits& operator[](TraitsIndex index) const { return traits[size_t(index)]; }
    Node& operator[](NodeIndex index) { return nodes[size_t(index)]; }

    TextIndex add(QString text)
    {
        texts.push_back(std::move(text));
        return TextIndex(texts.size() - 1);
    }

    TraitsIndex add(Traits added)
    {
        traits.push_back(std::move(added));
        return TraitsIndex(traits.size() - 1);
    }

    NodeIndex addNode()
    {
        nodes.emplace_back();
        return NodeIndex(nodes.size() - 1);
    }

    // Deques, since entries are held by reference while more are added.
    std::deque<QString> texts;
    std::deque<Traits> traits{Traits()};
    std::deque<Node> nodes;
};

} // namespace vz::amf
