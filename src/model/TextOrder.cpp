#include "model/TextOrder.h"

#include "model/VZResourceManager.h"

#include <QLocale>

#include <algorithm>
#include <vector>

namespace vz {
namespace {

QLocale collationLocale()
{
    // The C locale would compare bytes.
    const QLocale locale(VZResourceManager::locale());
    return locale.language() == QLocale::C ? QLocale(VZResourceManager::resourceLanguage()) : locale;
}

} // namespace

TextOrder::TextOrder() : m_collator(collationLocale()) {}

int TextOrder::Key::compareUnplain(const Key& other) const
{
    if (m_sortKey && other.m_sortKey)
        return m_sortKey->compare(*other.m_sortKey);
    return m_order->compare(m_text, other.m_text);
}

TextOrder::Key TextOrder::keyOf(const QString& text) const
{
    if (!std::exchange(m_isRanked, true))
        rankPlainCharacters();
    Key key(*this, text);
    // An empty text comes before all others, as does an empty key.
    if (text.isEmpty())
        return key;
    QByteArray plain(text.size(), Qt::Uninitialized);
    char* ranks = plain.data();
    const auto* characters = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t code = characters[index];
        ranks[index] = code >= firstPlain && code <= lastPlain ? m_ranks[code - firstPlain] : char(0);
        if (ranks[index] == 0) {
            key.m_sortKey = m_collator.sortKey(text);
            return key;
        }
    }
    key.m_plain = std::move(plain);
    return key;
}

void TextOrder::rankPlainCharacters() const
{
    // Others may join two plain characters into one letter, as Czech does with "ch", which ranks cannot tell.
    constexpr std::array checkedLanguages{QLocale::English, QLocale::French, QLocale::Portuguese, QLocale::Spanish};
    if (std::ranges::find(checkedLanguages, m_collator.locale().language()) == checkedLanguages.end())
        return;
    std::vector<QString> characters;
    for (char16_t code = firstPlain; code <= lastPlain; ++code) {
        if (!QChar(code).isUpper())
            characters.emplace_back(QChar(code));
    }
    std::ranges::sort(characters, m_collator);
    // Each must come after the empty text, and before the next one even when followed by the last one.
    QString before;
    const QString& last = characters.back();
    for (const QString& character : characters) {
        if (m_collator.compare(before, character) >= 0
            || (!before.isEmpty() && m_collator.compare(before + last, character) >= 0))
            return;
        before = character;
    }
    for (char rank = 0; const QString& character : characters)
        m_ranks[character.front().unicode() - firstPlain] = ++rank;
}

} // namespace vz
