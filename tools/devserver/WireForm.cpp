/*
 * Rebuilds a value for encoding: lists become ArrayCollections, and records become objects under
 * their class alias, down through all members. Each call of wireForm uses its own Converter, so
 * what it remembers of converted objects lasts for that call only.
 */
#include "devserver/WireForm.h"

#include "model/ServerContract.h"
#include "platform/amf/Form.h"

#include <QHash>

namespace vz::dev {

namespace {

/// What is shared in the value stays shared in its wire form, and so travels as a reference.
class Converter {
public:
    Value convert(const Value& value)
    {
        if (const auto* list = value.getIf<Ref<ValueList>>())
            return convertList(**list);
        if (const auto* object = value.getIf<Ref<Object>>())
            return convertOnce(object->get(), [&] { return *object; });
        const auto* record = value.getIf<Ref<Record>>();
        // A record that is already a FormedValue has its wire form and passes through unchanged.
        if (record && !dynamic_cast<const amf::FormedValue*>(record->get()))
            return convertOnce(record->get(), [&] { return objectOf(**record); });
        return value;
    }

private:
    Value convertList(const ValueList& list)
    {
        std::vector<Value> items;
        items.reserve(list.items().size());
        for (const Value& item : list.items())
            items.push_back(convert(item));
        return amf::inForm(amf::Form::ArrayCollection, std::make_shared<ValueList>(std::move(items)));
    }

    template <typename Source>
    Value convertOnce(const void* identity, Source source)
    {
        // The key is the address of the source, so a second encounter yields the same converted
        // object.
        if (const auto known = m_converted.value(identity))
            return known;
        // For a record this is a new object, which may be the only owner of what the record's
        // fields returned.
        const Ref<Object> original = source();
        m_originals.append(original);
        // Stored before the members are converted, so that an object reached again through its own
        // members is found here instead of recursing forever. The local copy matters, since nested
        // insertions can rehash the table and invalidate references into it.
        const auto converted = m_converted[identity] = Object::create();
        converted->setAlias(original->alias());
        for (const auto& [name, member] : original->members())
            converted->append(name, convert(member));
        return converted;
    }

    QHash<const void*, Ref<Object>> m_converted;
    QList<Ref<Object>> m_originals; ///< Kept alive, or a later object could take the address of a known one.
};

} // namespace

Ref<Object> objectOf(const Record& record, QStringView without)
{
    auto object = Object::create();
    object->setAlias(classAliases().aliasOf(record.recordType()));
    for (const Field& field : record.recordType().fields()) {
        // A field without a read function has no value to give and is skipped as well.
        if (field.read && !field.isLink && field.name != without)
            object->append(field.name, field.read(record));
    }
    return object;
}

Value wireForm(const Value& value)
{
    return Converter().convert(value);
}

} // namespace vz::dev
