#include "platform/records/DeepCopy.h"

#include "platform/records/IdentityMap.h"

namespace vz {

namespace {

class Copier {
public:
    explicit Copier(std::function<bool(const Record&)> isShared = {}) : m_isShared(std::move(isShared)) {}

    Value copy(Value source)
    {
        if (const auto* record = source.getIf<Ref<Record>>())
            return isShared(**record) ? source : copyOnce(*record);
        if (const auto* list = source.getIf<Ref<ValueList>>())
            return copyOnce(*list);
        if (const auto* object = source.getIf<Ref<Object>>())
            return copyOnce(*object);
        return source;
    }

private:
    bool isShared(const Record& record) const { return m_isShared && m_isShared(record); }

    /// The copy is known before it is filled, so that a link back to it finds it.
    template <typename T>
    Value copyOnce(const Ref<T>& source)
    {
        const auto [known, isNew] = m_copies.findOrAdd(source);
        if (!isNew)
            return std::static_pointer_cast<T>(known);
        Ref<T> target = blankLike(*source);
        known = target;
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
            if (!field.isStored())
                continue;
            switch (field.kind) {
            case FieldKind::Flag:
                copyMember<bool>(field, target, source);
                break;
            case FieldKind::Integer:
                copyMember<int>(field, target, source);
                break;
            case FieldKind::Number:
                copyMember<double>(field, target, source);
                break;
            case FieldKind::Text:
                copyMember<QString>(field, target, source);
                break;
            case FieldKind::Record:
                // Most records that a partial copy meets are shared, which it would only read and put back.
                if (const Record* held = field.heldRecord(source).record; !held || isShared(*held))
                    field.share(target, source);
                else
                    field.restore(target, copy(field.read(source)));
                break;
            default:
                field.restore(target, copy(field.read(source)));
            }
        }
    }

    /// A plain value as it is, which is what reading it and putting it back would give.
    template <typename T>
    static void copyMember(const Field& field, Record& target, const Record& source)
    {
        // The target is no constant, only what member() gives for it.
        *static_cast<T*>(const_cast<void*>(field.member(target))) = *static_cast<const T*>(field.member(source));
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

    std::function<bool(const Record&)> m_isShared;
    IdentityMap<std::shared_ptr<void>> m_copies;
};

} // namespace

Value deepCopy(const Value& source)
{
    return Copier().copy(source);
}

Value partialCopy(const Value& source, const std::function<bool(const Record&)>& isShared)
{
    return Copier(isShared).copy(source);
}

} // namespace vz
