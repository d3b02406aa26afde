#pragma once

#include "devserver/Arguments.h"
#include "devserver/Request.h"

namespace vz::dev {

/// Reads an untyped record from its first entry to its last. An entry that is missing, out of order, of the wrong
/// type (see Argument) or left over is a BadRequest.
class Entries {
public:
    explicit Entries(Ref<Object> record) : m_record(std::move(record)) {}

    /// Empty after the last entry.
    QString nextName() const
    {
        return m_next < m_record->members().size() ? m_record->members()[m_next].name : QString();
    }

    template <typename T = QString>
    T take(const QString& name)
    {
        if (nextName() != name)
            throw BadRequest{u"the entry \"%1\" was expected in place of \"%2\""_s.arg(name, nextName())};
        const Value& value = m_record->members()[m_next++].value;
        if (!Argument<T>::fits(value))
            throw BadRequest{u"the entry \"%1\" has the wrong type"_s.arg(name)};
        return Argument<T>::read(value);
    }

    void expectEnd() const
    {
        if (m_next < m_record->members().size())
            throw BadRequest{u"the entry \"%1\" was not expected"_s.arg(nextName())};
    }

private:
    Ref<Object> m_record;
    size_t m_next = 0;
};

} // namespace vz::dev
