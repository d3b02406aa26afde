#pragma once

#include "platform/amf/Form.h"
#include "platform/amf/Output.h"
#include "platform/amf/TextNumbers.h"
#include "platform/records/AliasTable.h"
#include "platform/records/IdentityMap.h"

#include <QHash>

#include <algorithm>
#include <array>

#include <memory>
#include <vector>

namespace vz::amf {

/// Writes values in AMF 3, with references to what it has written before. Throws a FormatError at a limit.
class Writer final {
public:
    Writer(Output& output, const AliasTable& aliases) : m_output(output), m_aliases(aliases) {}

    void write(const Value& value) { write(value, Holder::Graph); }

private:
    /// What holds the value that is being written, which tells whether it can be met again.
    enum class Holder {
        Graph, ///< An entry or member: the value may recur only if something else holds it too.
        Copy,  ///< A field's value, read into a copy of its own.
        Link,  ///< A link back, which leads to a record met before, most often one that is still open.
    };

    /// A record whose fields are being written.
    struct OpenRecord {
        const Record* record;
        quint32 number;
    };

    /// One stored field, as the walk reads it.
    struct Step {
        FieldKind kind;
        quint32 offset; ///< From the record's address to the member, for the kinds that have one.
        const Field* field;
    };

    /// How the records of one type are written: the number of their traits, and their stored fields in turn.
    struct Plan {
        const RecordType* type;
        quint32 traits;
        std::vector<Step> steps;
    };

    void write(const Value& value, Holder holder);
    void writeHeld(std::monostate);
    void writeHeld(bool flag);
    void writeHeld(int number);
    void writeHeld(double number);
    void writeHeld(const QString& text);
    void writeHeld(const QDateTime& moment);
    void writeHeld(const QByteArray& bytes);
    void writeHeld(const Ref<Record>& record);
    void writeHeld(const Ref<Object>& object);
    void writeHeld(const Ref<ValueList>& list);
    void writeRecord(const Record& record, long holders);
    void writeFields(const Record& record, const Plan& plan);
    /// Most texts of a record are absent or empty, and take a byte or two: the empty one its marker and length 0.
    Q_ALWAYS_INLINE void writeField(const QString& text)
    {
        if (text.isNull())
            m_output.write(Marker::Null);
        else if (text.isEmpty())
            m_output.write(quint16(quint16(Marker::String) << 8 | Inline));
        else
            writeNewText(Marker::String, text);
    }
    void writeField(HeldRecord held);
    void writeLink(const Ref<const Record>& record);
    void writeField(const Ref<ValueList>& list);

    bool open(Marker marker);
    /// `keep` gives what keeps the node alive while it is remembered.
    template <typename Keep>
    bool open(Marker marker, const void* node, long holders, Keep keep);
    bool refer(quint32 number);
    void writeCount(size_t count);
    void writeBytes(const QByteArray& bytes);
    void writeText(const QString& text)
    {
        if (text.isEmpty())
            writeCount(0);
        else
            writeNewText(text);
    }
    void writeNewText(const QString& text);
    /// `marker`, and then the text.
    void writeNewText(Marker marker, const QString& text);
    quint32 writeTraits(quint32 kind, const QString& alias, const QStringList& sealedNames = {});
    /// Writes the traits of `record`'s type, and gives the plan for its fields.
    Q_ALWAYS_INLINE const Plan& writeTraits(const Record& record, const RecordType& type)
    {
        if (const Plan* recent = m_recentPlans[recentIndex(type)]; recent && recent->type == &type) {
            writeTraitsReference(recent->traits);
            return *recent;
        }
        return writeNewTraits(record, type);
    }
    const Plan& writeNewTraits(const Record& record, const RecordType& type);
    size_t recentIndex(const RecordType& type) const
    {
        return quintptr(&type) / alignof(RecordType) % m_recentPlans.size();
    }
    void writeTraitsReference(quint32 index) { m_output.u29(quint64(index) << 2 | Inline); }
    void writeNamedMembers(const std::vector<Object::Member>& members);

    void writeFormed(const Ref<const FormedValue>& formed);
    void writeVector(Form form, const List<Value>& items);
    void writeDictionary(const Value& content);
    void writeSmallAcknowledge(const Value& message);

    Output& m_output;
    const AliasTable& m_aliases;
    TextNumbers m_texts;
    QHash<std::pair<quint32, QStringList>, quint32> m_traits;
    std::vector<std::unique_ptr<Plan>> m_plans;  ///< Few, and looked up for every record,
    std::array<const Plan*, 32> m_recentPlans{}; ///< so first here, by the address of the type.
    const RecordType& m_formedType = FormedValue::staticRecordType();
    IdentityMap<quint32> m_nodes;
    std::vector<OpenRecord> m_openRecords;
    quint32 m_nodeCount = 0;
    Holder m_holder = Holder::Graph;
    int m_depth = 0;
};

/// Whether the content must follow. If `node` has been written before, a reference takes its place. Only what can be
/// met again is remembered: most records and lists have no other holder, and a large snapshot has tens of thousands.
template <typename Keep>
inline bool Writer::open(Marker marker, const void* node, long holders, Keep keep)
{
    const Holder holder = m_holder;
    if (holder == Holder::Link) {
        const auto opened =
            std::ranges::find(m_openRecords, node, [](const OpenRecord& open) -> const void* { return open.record; });
        if (opened != m_openRecords.end()) {
            m_output.write(marker);
            return refer(opened->number);
        }
    }
    if (holder == Holder::Link || holders > (holder == Holder::Copy ? 2 : 1)) {
        const auto [number, isNew] = m_nodes.findOrAdd(keep());
        if (!isNew) {
            m_output.write(marker);
            return refer(number);
        }
        number = m_nodeCount;
    }
    return open(marker);
}

} // namespace vz::amf
