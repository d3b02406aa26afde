#include "platform/records/Object.h"

#include "platform/records/Conversions.h"
#include "platform/records/ValueList.h"

#include <algorithm>

namespace vz {

Ref<Object> Object::create(std::initializer_list<Member> members)
{
    auto object = std::make_shared<Object>();
    object->m_members = members;
    return object;
}

bool Object::contains(QStringView name) const
{
    return std::ranges::any_of(m_members, [name](const Member& member) { return member.name == name; });
}

Value Object::value(QStringView name) const
{
    const auto found = std::ranges::find_if(m_members, [name](const Member& member) { return member.name == name; });
    return found == m_members.end() ? Value() : found->value;
}

void Object::set(const QString& name, Value value)
{
    if (const auto found = std::ranges::find(m_members, name, &Member::name); found != m_members.end())
        found->value = std::move(value);
    else
        append(name, std::move(value));
}

Ref<Object> ValueTraits<Ref<Object>>::unpack(const Value& value)
{
    const auto* object = value.getIf<Ref<Object>>();
    return object ? *object : nullptr;
}

std::vector<Object::Member> entriesOf(const Value& map)
{
    if (const auto* object = map.getIf<Ref<Object>>())
        return (*object)->members();

    std::vector<Object::Member> entries;
    if (const auto* list = map.getIf<Ref<ValueList>>()) {
        for (const Value& item : (*list)->items())
            entries.push_back({idText(std::ssize(entries)), item});
    }
    return entries;
}

} // namespace vz
