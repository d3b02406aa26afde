#pragma once

#include "platform/Literals.h"
#include "platform/records/Observers.h"

#include <QStringList>

namespace vz {

/// Every text that the user reads, by its key in assets/texts/.
class VZResourceManager {
public:
    VZResourceManager() = delete;

    /// The text with "{0}", "{1}" and so on replaced by the parameters; "" for an unknown key.
    static QString getString(const QString& key, const QStringList& parameters = {}, bool upperCase = false);
    static QStringList getStrings(const QStringList& keys);

    /// Reads the locale and the language from the device again. The first lookup does so by itself.
    static void updateLocale();

    /// The device's locale, for dates.
    static QString locale();
    static Subscription observeLocale(Observers<QString>::Observer observer);

    /// "en", "en_AU", "es", "pt", "fr_CA" or "en_US".
    static QString resourceLanguage();
};

} // namespace vz
