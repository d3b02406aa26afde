#include "platform/records/DeepCopy.h"

#include <unordered_map>

namespace vz {

namespace {

class Copier {
public:
    Value copy(const Value& source)
    {
        if (const auto* record = source.getIf<Ref<Record>>())
            return copyOnce(*record);
        if (const auto* list = source.getIf<Ref<ValueList>>())
            return copyOnce(*list);
        if (const auto* object = source.getIf<Ref<Object>>())
            return copyOnce(*object);
        return source;
    }

private:
    /// The copy is known before it is filled, so that a link back to it finds it.
    template <typename T>
    Value copyOnce(const Ref<T>& source)
    {
        if (const auto known = m_copies.find(source); known != m_copies.end())
            return known->second;
        const Ref<T> target = blankLike(*source);
        m_copies.emplace(source, target);
        fill(*target, *source);
        return target;
    }

    static Ref<Record> blankLike(const Record& source) { return source.recordType().create(); }
    static Ref<Object> blankLike(const Object&) { return Object::create(); }

    static Ref<ValueList> blankLike(const ValueList& source)
    {
        return std::make_shared<ValueList>(std::vector<Value>(), source.elementType());
    }

    void fill(Record& target, const Record& source)
    {
        for (const Field& field : source.recordType().fields()) {
            if (field.isStored())
                field.restore(target, copy(field.read(source)));
        }
    }

    void fill(Object& target, const Object& source)
    {
        target.setAlias(source.alias());
        for (const Object::Member& member : source.members())
            target.append(member.name, copy(member.value));
    }

    void fill(ValueList& target, const ValueList& source)
    {
        std::vector<Value> items;
        items.reserve(source.items().size());
        for (const Value& item : source.items())
            items.push_back(copy(item));
        target.assign(std::move(items));
    }

    // The keys own their sources: a map field is read as a temporary object, whose address could otherwise recur.
    std::unordered_map<std::shared_ptr<const void>, Value> m_copies;
};

} // namespace

Value deepCopy(const Value& source)
{
    return Copier().copy(source);
}

} // namespace vz
