/*
 * Serves the program's texts by key from JSON bundles built into it, in the language of the
 * current device. Lookups of texts, locale and language share one state, which refreshes itself
 * whenever the current device is not the one it was last read from. The en_US bundle is loaded
 * first and the chosen language is laid over it, so a key that a translation lacks still gives the
 * en_US text. A change of locale is announced to the observers once the state is up to date.
 */
#include "model/VZResourceManager.h"

#include "platform/device/Device.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>

namespace vz {
namespace {

constexpr auto fallbackLanguage = "en_US"_L1;

struct State {
    QPointer<Device> device; // The one that the locale was read from.
    QString locale = fallbackLanguage;
    QString language;
    QHash<QString, QString> texts;
    Observers<QString> localeObservers;
};

State& state()
{
    static State state;
    return state;
}

const State& localizedState()
{
    // The QPointer is null before the first lookup and again once its device is destroyed, so both
    // cases lead to a fresh read.
    if (state().device != &Device::current())
        VZResourceManager::updateLocale();
    return state();
}

QString resourceLanguageFor(const QString& deviceLanguage)
{
    // The tests run in order and match anywhere in the text, in this letter case: "en_AU" gives
    // en_AU, "en_US" and "en_GB" give en, and "de_DE" falls through to en_US.
    if (deviceLanguage.contains("en"_L1))
        return deviceLanguage.contains("AU"_L1) ? u"en_AU"_s : u"en"_s;
    if (deviceLanguage.contains("es"_L1))
        return u"es"_s;
    if (deviceLanguage.contains("pt"_L1))
        return u"pt"_s;
    if (deviceLanguage.contains("fr"_L1))
        return u"fr_CA"_s;
    return fallbackLanguage;
}

QHash<QString, QString> readBundle(const QString& language)
{
    QFile file(u":/texts/%1.json"_s.arg(language));
    // qFatal ends the program, so each language that resourceLanguageFor() can return needs a
    // bundle.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The texts for %s are not built in", qPrintable(language));

    QHash<QString, QString> texts;
    const QJsonObject bundle = QJsonDocument::fromJson(file.readAll()).object();
    for (auto entry = bundle.begin(); entry != bundle.end(); ++entry)
        texts.insert(entry.key(), entry.value().toString());
    return texts;
}

// One pass, so that a parameter that looks like a placeholder stays as it is.
QString fillPlaceholders(const QString& text, const QStringList& parameters)
{
    static const QRegularExpression placeholder(uR"(\{(\d+)\})"_s);
    QString filled = u""_s;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        filled += QStringView(text).sliced(copied, match.capturedStart() - copied);
        bool isNumber = false;
        const int position = match.capturedView(1).toInt(&isNumber);
        // A position without a parameter, or one too large for an int, keeps its placeholder: with
        // the single parameter "x", "{0} of {1}" becomes "x of {1}".
        filled += isNumber ? parameters.value(position, match.captured()) : match.captured();
        copied = match.capturedEnd();
    }
    return filled += QStringView(text).sliced(copied);
}

} // namespace

QString VZResourceManager::getString(const QString& key, const QStringList& parameters, bool upperCase)
{
    QString text = localizedState().texts.value(key, u""_s);
    // Without parameters the placeholders stay in the text as written, which is also what
    // getStrings() returns.
    if (!parameters.isEmpty())
        text = fillPlaceholders(text, parameters);
    return upperCase ? text.toUpper() : text;
}

QStringList VZResourceManager::getStrings(const QStringList& keys)
{
    QStringList texts;
    for (const QString& key : keys)
        texts.append(getString(key));
    return texts;
}

void VZResourceManager::updateLocale()
{
    State& current = state();
    // Set before anything else, so that an observer that looks up a text or the locale during this
    // update does not start another one.
    current.device = &Device::current();

    // The stored language starts out null, which no result equals, so the first call loads the
    // bundles.
    if (const QString language = resourceLanguageFor(current.device->language()); language != current.language) {
        current.language = language;
        current.texts = readBundle(fallbackLanguage);
        // Inserting a whole hash overwrites the keys that both have, so the order of the two loads
        // decides which text wins.
        if (language != fallbackLanguage)
            current.texts.insert(readBundle(language));
    }
    // The locale starts as en_US, so a first read that finds en_US notifies nobody. The new value
    // is stored first, so that observers already get it from locale().
    if (const QString locale = current.device->locale(); locale != current.locale) {
        current.locale = locale;
        current.localeObservers.notify(locale);
    }
}

QString VZResourceManager::locale()
{
    return localizedState().locale;
}

Subscription VZResourceManager::observeLocale(Observers<QString>::Observer observer)
{
    return state().localeObservers.add(std::move(observer));
}

QString VZResourceManager::resourceLanguage()
{
    return localizedState().language;
}

} // namespace vz
