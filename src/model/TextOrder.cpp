#include "model/TextOrder.h"

#include "model/VZResourceManager.h"

#include <QLocale>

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

} // namespace vz
