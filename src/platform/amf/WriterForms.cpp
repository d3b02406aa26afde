/*
 * Writes the values that AMF3 gives a form of their own, such as XML, vectors and dictionaries.
 * writeFormed opens a value with the marker of its form and then picks the body by the same form,
 * so markerOf and that switch have to agree. Collections, proxies and the small acknowledge share
 * the object marker and start with externalizable traits.
 */
#include "platform/amf/Writer.h"

#include "platform/amf/SmallMessage.h"

namespace vz::amf {

namespace {

Marker markerOf(Form form)
{
    switch (form) {
    case Form::Xml:
        return Marker::Xml;
    case Form::XmlDocument:
        return Marker::XmlDocument;
    case Form::IntVector:
        return Marker::IntVector;
    case Form::UintVector:
        return Marker::UintVector;
    case Form::DoubleVector:
        return Marker::DoubleVector;
    case Form::ObjectVector:
        return Marker::ObjectVector;
    case Form::AssociativeArray:
        return Marker::Array;
    case Form::Dictionary:
        return Marker::Dictionary;
    default:
        return Marker::Object;
    }
}

} // namespace

void Writer::writeFormed(const Ref<const FormedValue>& formed)
{
    if (!open(markerOf(formed->form), formed.get(), formed.use_count(), [&] { return formed; }))
        return;

    const Value& content = formed->content;
    switch (formed->form) {
    case Form::Xml:
    case Form::XmlDocument:
        writeBytes(content.to<QString>().toUtf8());
        break;
    case Form::ArrayCollection:
    case Form::ObjectProxy:
        writeTraits(Externalizable, formed->form == Form::ObjectProxy ? objectProxyAlias : arrayCollectionAlias);
        write(content);
        break;
    case Form::AssociativeArray:
        // An AMF3 array gives the count of its dense elements before its named members; here there
        // are none.
        writeCount(0);
        writeNamedMembers(entriesOf(content));
        break;
    case Form::Dictionary:
        writeDictionary(content);
        break;
    case Form::SmallAcknowledge:
        writeSmallAcknowledge(content);
        break;
    // Meant for the vectors alone: a new form without a case would be written as integers under an
    // object marker.
    default:
        writeVector(formed->form, content.to<List<Value>>());
    }
}

void Writer::writeVector(Form form, const List<Value>& items)
{
    writeCount(items.all().size());
    m_output.write(quint8(false)); // Its length is not fixed.
    if (form == Form::ObjectVector)
        writeText(u"*"_s);

    for (const Value& item : items.all()) {
        // Signed and unsigned integers share the last branch. qint64 holds both ranges, and the
        // cast keeps the low 32 bits: -1 goes out as 0xFFFFFFFF.
        if (form == Form::ObjectVector)
            write(item);
        else if (form == Form::DoubleVector)
            m_output.write(item.to<double>());
        else
            m_output.write(quint32(item.to<qint64>()));
    }
}

void Writer::writeDictionary(const Value& content)
{
    // In a list, an entry carries its own key and value, so the key need not be a name. Otherwise
    // the member names are the keys.
    const bool hasPairs = content.getIf<Ref<ValueList>>();
    const auto entries = entriesOf(content);
    writeCount(entries.size());
    m_output.write(quint8(false)); // Its keys are not weak.
    for (const auto& [name, entry] : entries) {
        write(hasPairs ? entry[u"key"] : name);
        write(hasPairs ? entry[u"value"] : entry);
    }
}

void Writer::writeSmallAcknowledge(const Value& message)
{
    const QString alias = smallAcknowledgeAlias;
    writeTraits(Externalizable, alias);
    for (const QStringList& names : SmallMessage::withAlias(alias)->sections) {
        // Bit n stands for the section's name n: with only names 0 and 2 present, flags is 1 | 4 =
        // 5. A section can thus have at most 32 names.
        quint32 flags = 0;
        for (qsizetype position = 0; position < names.size(); ++position)
            flags |= quint32(!message[names[position]].isNull()) << position;
        for (; flags >= SmallMessage::moreFlags; flags >>= SmallMessage::flagsPerByte)
            m_output.write(quint8(flags | SmallMessage::moreFlags));
        // Written even when it is 0, as a reader expects flags for a section without members too.
        m_output.write(quint8(flags));

        for (const QString& name : names) {
            if (const Value member = message[name]; !member.isNull())
                write(member);
        }
    }
}

} // namespace vz::amf
