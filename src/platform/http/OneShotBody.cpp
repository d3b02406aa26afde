#include "platform/http/OneShotBody.h"

#include <algorithm>

namespace vz {

OneShotBody::OneShotBody(QList<QByteArray> chunks) : m_chunks(std::move(chunks))
{
    for (const QByteArray& chunk : std::as_const(m_chunks))
        m_remaining += chunk.size();
    open(ReadOnly | Unbuffered);
}

qint64 OneShotBody::readData(char* data, qint64 capacity)
{
    if (m_remaining == 0)
        return -1;

    qint64 count = 0;
    while (count < capacity && !m_chunks.isEmpty()) {
        const QByteArray& chunk = m_chunks.constFirst();
        const qint64 length = std::min(capacity - count, chunk.size() - m_offset);
        std::copy_n(chunk.constData() + m_offset, length, data + count);
        count += length;
        m_offset += length;
        if (m_offset == chunk.size()) {
            m_chunks.removeFirst();
            m_offset = 0;
        }
    }
    m_remaining -= count;
    return count;
}

} // namespace vz
