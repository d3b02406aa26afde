/*
 * Writes values as AMF 3 and numbers texts, traits and nodes just as a reader will, so that a
 * repeat can be a short reference. write sets m_holder and passes the value to its writeHeld; for
 * a list, object or record, open then either writes a reference or says that the content must
 * follow. Records take a faster path, where a Plan made once for a type tells writeFields where
 * the fields lie. If a count strays from the reader's tables, later references lead to the wrong
 * place.
 */
#include "platform/amf/Writer.h"

#include <algorithm>

namespace vz::amf {

void Writer::write(const Value& value, Holder holder)
{
    const Nesting nesting(m_depth);
    // open copies this before anything nested is written, so nested values may overwrite it.
    m_holder = holder;
    std::visit([this](const auto& held) { writeHeld(held); }, value.storage());
}

void Writer::writeHeld(std::monostate)
{
    m_output.write(Marker::Null);
}

void Writer::writeHeld(bool flag)
{
    m_output.write(flag ? Marker::True : Marker::False);
}

void Writer::writeHeld(int number)
{
    // An AMF 3 integer has 29 bits with its sign, from -268435456 to 268435455. A double holds the
    // other ints exactly.
    constexpr int limit = 1 << 28;
    if (number < -limit || number >= limit) {
        writeHeld(double(number));
        return;
    }
    m_output.write(Marker::Integer);
    // The mask drops the top three bits: -1 becomes 0x1FFFFFFF.
    m_output.u29(quint32(number) & (2 * limit - 1));
}

void Writer::writeHeld(double number)
{
    m_output.write(Marker::Double);
    m_output.write(number);
}

void Writer::writeHeld(const QString& text)
{
    m_output.write(Marker::String);
    // A null text turns into an empty one here, whereas the writeField for texts writes Null for
    // it.
    writeText(text);
}

void Writer::writeHeld(const QDateTime& moment)
{
    open(Marker::Date);
    m_output.u29(Inline);
    m_output.write(double(moment.toMSecsSinceEpoch()));
}

void Writer::writeHeld(const QByteArray& bytes)
{
    open(Marker::ByteArray);
    writeBytes(bytes);
}

void Writer::writeHeld(const Ref<Record>& record)
{
    writeRecord(*record, record.use_count());
}

void Writer::writeRecord(const Record& record, long holders)
{
    const RecordType& type = record.recordType();
    if (&type == &m_formedType) {
        writeFormed(std::static_pointer_cast<const FormedValue>(record.shared_from_this()));
    } else if (open(Marker::Object, &record, holders, [&] { return record.shared_from_this(); })) {
        // open has just counted this record, so its number is one below m_nodeCount. It is kept
        // here because open does not remember a record with a single holder, and a link back from
        // a field would otherwise write it a second time.
        m_openRecords.push_back({&record, m_nodeCount - 1});
        writeFields(record, writeTraits(record, type));
        m_openRecords.pop_back();
        m_output.offer();
    }
}

// A large snapshot has tens of thousands of records and ten times as many fields, so each is read where it lies.
void Writer::writeFields(const Record& record, const Plan& plan)
{
    const char* const base = reinterpret_cast<const char*>(&record);
    for (const Step& step : plan.steps) {
        const void* const member = base + step.offset;
        // The offsets were measured on the first record of this type, so this checks that they fit
        // the present one too.
        Q_ASSERT(!step.field->member || member == step.field->member(record));
        switch (step.kind) {
        case FieldKind::Flag:
            writeHeld(*static_cast<const bool*>(member));
            break;
        case FieldKind::Integer:
            writeHeld(*static_cast<const int*>(member));
            break;
        case FieldKind::Number:
            writeHeld(*static_cast<const double*>(member));
            break;
        case FieldKind::Text:
            writeField(*static_cast<const QString*>(member));
            break;
        case FieldKind::Record:
            writeField(step.field->heldRecord(record));
            break;
        case FieldKind::Link:
            writeLink(step.field->linked(record));
            break;
        case FieldKind::List:
            writeField(*static_cast<const Ref<ValueList>*>(member));
            break;
        // The value read is a copy that counts as a holder itself, which is why open allows two
        // holders for a Copy.
        case FieldKind::Other:
            write(step.field->read(record), step.field->isLink ? Holder::Link : Holder::Copy);
            break;
        }
    }
}

void Writer::writeField(HeldRecord held)
{
    const Nesting nesting(m_depth);
    m_holder = Holder::Graph;
    if (held.record)
        writeRecord(*held.record, held.holders);
    else
        m_output.write(Marker::Null);
}

void Writer::writeLink(const Ref<const Record>& record)
{
    const Nesting nesting(m_depth);
    // Makes open search the open records first: a link back to the open record number 0 becomes
    // the marker and a header of 0.
    m_holder = Holder::Link;
    if (record)
        writeRecord(*record, record.use_count());
    else
        m_output.write(Marker::Null);
}

void Writer::writeField(const Ref<ValueList>& list)
{
    const Nesting nesting(m_depth);
    m_holder = Holder::Graph;
    if (list)
        writeHeld(list);
    else
        m_output.write(Marker::Null);
}

void Writer::writeHeld(const Ref<Object>& object)
{
    if (!open(Marker::Object, object.get(), object.use_count(), [&] { return object; }))
        return;

    // The search for QString() below finds an empty name as well as a null one, as Qt takes the
    // two for equal.
    QStringList names;
    for (const Object::Member& member : object->members())
        names.append(member.name);

    // An empty name would end the members of a dynamic object, but a sealed member may have it.
    if (object->alias().isEmpty() && !names.contains(QString())) {
        writeTraits(Dynamic, {});
        writeNamedMembers(object->members());
        return;
    }
    writeTraits(0, object->alias(), names);
    for (const Object::Member& member : object->members())
        write(member.value);
}

void Writer::writeHeld(const Ref<ValueList>& list)
{
    if (!open(Marker::Array, list.get(), list.use_count(), [&] { return list; }))
        return;
    writeCount(list->items().size());
    writeCount(0); // No named members.
    for (const Value& item : list->items()) {
        // Most entries are records.
        if (const auto* record = item.getIf<Ref<Record>>())
            writeField(HeldRecord{record->get(), record->use_count()});
        else
            write(item);
    }
}

/// Whether the content must follow: always for what has no identity of its own.
bool Writer::open(Marker marker)
{
    m_output.write(marker);
    // Counted even for a date or byte array that is never referred to, since a reader numbers it:
    // after record 0 and date 1, the next node is 2.
    ++m_nodeCount;
    return true;
}

bool Writer::refer(quint32 number)
{
    // Widened first, as a 32-bit shift would turn 0x80000000 into 0. The clear lowest bit marks a
    // reference, so number 3 becomes 6.
    m_output.u29(quint64(number) << 1);
    return false;
}

void Writer::writeCount(size_t count)
{
    m_output.u29(quint64(count) << 1 | Inline);
}

void Writer::writeBytes(const QByteArray& bytes)
{
    writeCount(bytes.size());
    m_output.bytes(bytes);
}

void Writer::writeNewText(Marker marker, const QString& text)
{
    m_output.write(marker);
    writeNewText(text);
}

/// A text that is not empty, or a reference to it where it came before.
void Writer::writeNewText(const QString& text)
{
    // An empty text must not get here: it would take a number that a reader does not count.
    if (const auto number = m_texts.findOrAdd(text)) {
        m_output.u29(quint64(*number) << 1);
        return;
    }
    // The length in front counts the bytes of UTF-8, not the characters: é alone gets 2 << 1 | 1 =
    // 5.
    if (!m_output.asciiText(text))
        writeBytes(text.toUtf8());
}

quint32 Writer::writeTraits(quint32 kind, const QString& alias, const QStringList& sealedNames)
{
    const std::pair key(kind, QStringList{alias} + sealedNames);
    if (const auto known = m_traits.constFind(key); known != m_traits.cend()) {
        writeTraitsReference(*known);
        return *known;
    }

    m_output.u29(quint64(sealedNames.size()) << 4 | kind | InlineTraits | Inline);
    for (const QString& text : key.second)
        writeText(text);
    // The size is taken before the insertion, so the first traits get number 0.
    return *m_traits.insert(key, quint32(m_traits.size()));
}

const Writer::Plan& Writer::writeNewTraits(const Record& record, const RecordType& type)
{
    const Plan*& recent = m_recentPlans[recentIndex(type)];
    // Types whose addresses share a slot push each other out of m_recentPlans, so a miss there
    // does not mean a new type.
    if (const auto known = std::ranges::find(m_plans, &type, [](const auto& plan) { return plan->type; });
        known != m_plans.end()) {
        recent = known->get();
        writeTraitsReference(recent->traits);
        return *recent;
    }

    // On the heap, because m_recentPlans and the writeFields calls still under way point to plans
    // while m_plans grows.
    auto plan = std::make_unique<Plan>(Plan{.type = &type, .traits = 0, .steps = {}});
    QStringList names;
    for (const Field& field : type.fields()) {
        if (!field.isStored())
            continue;
        names.append(field.name);
        const auto offset =
            field.member ? static_cast<const char*>(field.member(record)) - reinterpret_cast<const char*>(&record) : 0;
        const bool isReadInPlace = field.member || field.heldRecord || field.linked;
        plan->steps.push_back({isReadInPlace ? field.kind : FieldKind::Other, quint32(offset), &field});
    }
    plan->traits = writeTraits(0, m_aliases.aliasOf(type), names);
    recent = m_plans.emplace_back(std::move(plan)).get();
    return *recent;
}

void Writer::writeNamedMembers(const std::vector<Object::Member>& members)
{
    for (const Object::Member& member : members) {
        if (member.name.isEmpty())
            throw FormatError("a member has no name");
        writeText(member.name);
        write(member.value);
    }
    // The empty name, a single header of 1, ends the members, which is why none of them may have
    // one.
    writeText({});
}

} // namespace vz::amf
