/*
 * Builds the run-time description of a record type and turns loosely typed values into records of
 * it. The constructor merges inherited and own fields into one list with an index by name, and
 * recordOf uses the inheritance chain to accept a record or fills a new one from an object.
 */
#include "platform/records/RecordType.h"

#include "platform/records/Record.h"

namespace vz {

RecordType::RecordType(QString name, const RecordType* base, Factory factory, const std::vector<Field>& ownFields)
    : m_name(std::move(name)), m_base(base), m_factory(factory), m_fields(base ? base->m_fields : std::vector<Field>())
{
    m_fields.insert(m_fields.end(), ownFields.begin(), ownFields.end());
    // The index holds pointers into m_fields and views of the names there, so it is filled after
    // the last insertion. Growing m_fields later would leave both dangling. For a repeated name,
    // the later field wins the lookup.
    for (const Field& field : m_fields)
        m_fieldsByName.insert(field.name, &field);
}

bool RecordType::inherits(const RecordType& other) const
{
    return this == &other || (m_base && m_base->inherits(other));
}

const Field* RecordType::field(QStringView name) const
{
    return m_fieldsByName.value(name);
}

Ref<Record> RecordType::recordOf(const Value& value) const
{
    if (const auto* record = value.getIf<Ref<Record>>())
        return (*record)->recordType().inherits(*this) ? *record : nullptr;

    const auto object = value.to<Ref<Object>>();
    if (!object)
        return nullptr;
    // An object converted before gives the same record again while that record lives and is of
    // this type.
    if (auto known = recordOf(object->m_record.lock()))
        return known;

    auto record = create();
    // Noted before the members are set, so that a member leading back to this object finds this
    // record instead of starting another conversion.
    object->m_record = record;
    for (const Object::Member& member : object->members())
        record->setFieldValue(member.name, member.value);
    return record;
}

} // namespace vz
