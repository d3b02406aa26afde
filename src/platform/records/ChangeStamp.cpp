#include "platform/records/ChangeStamp.h"

#include "platform/records/Record.h"

#include <unordered_set>

namespace vz {
namespace {

/// Goes through the graph until it meets a later stamp, each record and list once.
class LaterChange {
public:
    explicit LaterChange(std::uint64_t epoch) : m_epoch(epoch) {}

    bool isIn(const Value& value)
    {
        if (const auto* record = value.getIf<Ref<Record>>())
            return *record && isIn(**record);
        if (const auto* list = value.getIf<Ref<ValueList>>())
            return *list && isIn(**list);
        // A map is read as an object made for the reading, and changes only through the setter of its record.
        if (const auto* object = value.getIf<Ref<Object>>())
            return *object && isIn(**object);
        return false;
    }

    bool isIn(const Record& record)
    {
        if (!isFirstVisit(&record))
            return false;
        if (record.changedIn() > m_epoch)
            return true;
        for (const Field& field : record.recordType().fields()) {
            if (!field.isStored() || field.isLink || !holdsMore(field.kind))
                continue;
            if (isIn(record, field))
                return true;
        }
        return false;
    }

private:
    /// The stamp of a record covers its plain values.
    static bool holdsMore(FieldKind kind)
    {
        return kind == FieldKind::Record || kind == FieldKind::List || kind == FieldKind::Other;
    }

    bool isIn(const Record& record, const Field& field)
    {
        if (field.kind == FieldKind::Record) {
            const Record* held = field.heldRecord(record).record;
            return held && isIn(*held);
        }
        if (field.kind == FieldKind::List) {
            const auto& body = *static_cast<const Ref<ValueList>*>(field.member(record));
            return body && isIn(*body);
        }
        return isIn(field.read(record));
    }

    bool isIn(const ValueList& list)
    {
        if (!isFirstVisit(&list))
            return false;
        if (list.changedIn() > m_epoch)
            return true;
        for (const Value& item : list.items()) {
            if (isIn(item))
                return true;
        }
        return false;
    }

    bool isIn(const Object& object)
    {
        for (const Object::Member& member : object.members()) {
            if (isIn(member.value))
                return true;
        }
        return false;
    }

    bool isFirstVisit(const void* node) { return m_visited.insert(node).second; }

    std::uint64_t m_epoch;
    std::unordered_set<const void*> m_visited;
};

} // namespace

bool hasChangedSince(const Record& root, std::uint64_t epoch)
{
    return ChangeStamp::lastChange() > epoch && LaterChange(epoch).isIn(root);
}

} // namespace vz
