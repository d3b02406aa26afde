#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>
#include <vector>

namespace vz::amf {

/// The texts written so far, numbered in turn. A large snapshot holds tens of thousands, so this is one flat table
/// that keeps each text's hash and never computes it twice.
class TextNumbers {
public:
    /// The number of `text` if it came before; otherwise it takes the next number, and this gives nothing.
    std::optional<quint32> findOrAdd(const QString& text)
    {
        if (2 * m_texts.size() >= m_slots.size())
            grow();
        const size_t hash = qHash(QStringView(text));
        quint32& slot = slotOf(hash, text);
        if (slot != 0)
            return slot - 1;
        m_texts.push_back({hash, text});
        slot = quint32(m_texts.size());
        return std::nullopt;
    }

private:
    struct Entry {
        size_t hash;
        QString text;
    };

    quint32& slotOf(size_t hash, QStringView text)
    {
        for (size_t position = hash;; ++position) {
            quint32& slot = m_slots[position & (m_slots.size() - 1)];
            if (slot == 0)
                return slot;
            const Entry& entry = m_texts[slot - 1];
            if (entry.hash == hash && entry.text == text)
                return slot;
        }
    }

    void grow()
    {
        m_slots.assign(std::max<size_t>(1024, 4 * m_slots.size()), 0);
        m_texts.reserve(m_slots.size() / 2);
        for (quint32 number = 0; const Entry& entry : m_texts) {
            size_t position = entry.hash;
            while (m_slots[position & (m_slots.size() - 1)] != 0)
                ++position;
            m_slots[position & (m_slots.size() - 1)] = ++number;
        }
    }

    std::vector<Entry> m_texts;
    std::vector<quint32> m_slots; ///< Texts counted from 1. A power of two of them, at most half in use.
};

} // namespace vz::amf
