#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstring>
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
        const size_t hash = hashOf(text);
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

    /// Most texts are short, so this takes four characters at a time and mixes little. The seed keeps crafted texts
    /// from meeting in one slot.
    static size_t hashOf(QStringView text)
    {
        constexpr quint64 factor = 0x9E3779B97F4A7C15;
        const char16_t* characters = text.utf16();
        qsizetype left = text.size();
        quint64 hash = (m_seed ^ quint64(left)) * factor;
        for (; left >= 4; left -= 4, characters += 4) {
            quint64 word;
            std::memcpy(&word, characters, sizeof word);
            hash = (hash ^ word) * factor;
            hash ^= hash >> 32;
        }
        quint64 rest = 0;
        switch (left) {
        case 3:
            rest = quint64(characters[2]) << 32;
            [[fallthrough]];
        case 2:
            rest |= quint64(characters[1]) << 16;
            [[fallthrough]];
        case 1:
            rest |= characters[0];
        }
        hash = (hash ^ rest) * factor;
        return size_t(hash ^ hash >> 29);
    }

    quint32& slotOf(size_t hash, QStringView text)
    {
        for (size_t position = hash;; ++position) {
            quint32& slot = m_slots[position & (m_slots.size() - 1)];
            if (slot == 0)
                return slot;
            const Entry& entry = m_texts[slot - 1];
            // Most texts that recur are shared copies of one.
            if (entry.hash == hash
                && (entry.text.constData() == text.constData() ? entry.text.size() == text.size() : entry.text == text))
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

    static inline const quint64 m_seed = quint64(QHashSeed::globalSeed());

    std::vector<Entry> m_texts;
    std::vector<quint32> m_slots; ///< Texts counted from 1. A power of two of them, at most half in use.
};

} // namespace vz::amf
