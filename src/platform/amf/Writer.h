#pragma once

#include "platform/amf/Form.h"
#include "platform/amf/Output.h"
#include "platform/records/AliasTable.h"
#include "platform/records/IdentityMap.h"

#include <QHash>

#include <memory>

namespace vz::amf {

/// Writes values in AMF 3, with references to what it has written before. Throws a FormatError at a limit.
class Writer {
public:
    Writer(Output& output, const AliasTable& aliases) : m_output(output), m_aliases(aliases) {}

    void write(const Value& value);

private:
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

    bool open(Marker marker, std::shared_ptr<const void> identity = nullptr);
    void writeCount(size_t count);
    void writeBytes(const QByteArray& bytes);
    void writeText(const QString& text);
    quint32 writeTraits(quint32 kind, const QString& alias, const QStringList& sealedNames = {});
    void writeTraits(const RecordType& type);
    void writeTraitsReference(quint32 index);
    void writeNamedMembers(const std::vector<Object::Member>& members);

    void writeFormed(const Ref<FormedValue>& formed);
    void writeVector(Form form, const List<Value>& items);
    void writeDictionary(const Value& content);
    void writeSmallAcknowledge(const Value& message);

    Output& m_output;
    const AliasTable& m_aliases;
    QHash<QString, quint32> m_texts;
    QHash<std::pair<quint32, QStringList>, quint32> m_traits;
    QHash<const RecordType*, quint32> m_recordTraits;
    IdentityMap<quint32> m_nodes;
    quint32 m_nodeCount = 0;
    int m_depth = 0;
};

} // namespace vz::amf
