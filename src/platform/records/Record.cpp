#include "platform/records/Record.h"

namespace vz {

const RecordType& Record::staticRecordType()
{
    static const RecordType type(u"Record"_s, nullptr, [] { return make<Record>(); }, {});
    return type;
}

Value Record::fieldValue(QStringView name) const
{
    const Field* field = recordType().field(name);
    return field && field->isStored() ? field->read(*this) : Value();
}

void Record::setFieldValue(QStringView name, const Value& value)
{
    if (const Field* field = recordType().field(name))
        field->write(*this, value);
}

Subscription Record::observe(Observers<FieldChange>::Observer observer) const
{
    return m_observers.add(std::move(observer));
}

Subscription Record::observe(QLatin1StringView field, std::function<void()> observer) const
{
    Q_ASSERT_X(recordType().field(QString(field)), "Record::observe", "no such field");
    return observe([field, observer = std::move(observer)](const FieldChange& change) {
        if (change.field == field)
            observer();
    });
}

void Record::notify(const char* name, Value oldValue, Value newValue) const
{
    m_observers.notify({QLatin1StringView(name), std::move(oldValue), std::move(newValue)});
}

} // namespace vz
