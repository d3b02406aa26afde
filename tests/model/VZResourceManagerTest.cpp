/*
 * Tests the lookup of translated texts: which language a device gets, when the device is asked,
 * and how parameters enter a text. The manager is used through static methods and keeps its locale
 * between calls, so a change to the device takes effect only with updateLocale().
 */
#include "model/VZResourceManager.h"
#include "platform/records/Record.h"
#include "support/Fixture.h"

namespace vz::test {
namespace {

using Texts = Fixture;

TEST_F(Texts, FollowTheLanguageOfTheDevice)
{
    // A language with a region may have its own texts, as en_AU, or fall back to the plain
    // language, as en-GB does. With neither, as for de, it becomes en_US.
    const struct {
        QString device, language, text;
    } cases[] = {
        {u"fr"_s, u"fr_CA"_s, u"Aucune"_s},  {u"en-GB"_s, u"en"_s, u"None"_s},    {u"en-AU"_s, u"en_AU"_s, u"None"_s},
        {u"es-MX"_s, u"es"_s, u"Ninguna"_s}, {u"pt-BR"_s, u"pt"_s, u"Nenhuma"_s}, {u"de"_s, u"en_US"_s, u"None"_s},
    };
    for (const auto& each : cases) {
        device.languageCode = each.device;
        VZResourceManager::updateLocale();
        EXPECT_EQ(VZResourceManager::resourceLanguage(), each.language);
        EXPECT_EQ(VZResourceManager::getString(u"prompt.None"_s), each.text);
    }
}

TEST_F(Texts, AskTheDeviceAtTheFirstLookupAndThenOnlyWhenTold)
{
    device.languageCode = u"es"_s;
    device.localeName = u"es_MX"_s;
    // No updateLocale() is needed before this first lookup. The last argument asks for capitals,
    // which must include the accented letter.
    EXPECT_EQ(VZResourceManager::getString(u"prompt.Anonymous"_s, {}, true), u"ANÓNIMO"_s);

    QStringList heard;
    const auto subscription = VZResourceManager::observeLocale([&](const QString& locale) { heard.append(locale); });
    device.localeName = u"es_AR"_s;
    EXPECT_EQ(VZResourceManager::locale(), u"es_MX"_s);
    VZResourceManager::updateLocale();
    // The second update finds the same locale, so the observer hears of es_AR only once.
    VZResourceManager::updateLocale();
    EXPECT_EQ(heard, QStringList{u"es_AR"_s});
}

TEST_F(Texts, TakeParametersAsTheyAreAndAreEmptyForAnUnknownKey)
{
    // The parameter looks like placeholders itself and must come out unchanged, not be filled in
    // again. The surplus second parameter is ignored.
    EXPECT_EQ(VZResourceManager::getString(u"pt.deficiency.notes"_s, {u"{1} %1 \\1"_s, u"other"_s}),
              u"Notes: {1} %1 \\1"_s);
    EXPECT_EQ(VZResourceManager::getString(u"pt.deficiency.notes"_s, {QString()}), u"Notes: "_s);
    EXPECT_TRUE(isSameValue(VZResourceManager::getString(u"no.such.key"_s, {u"x"_s}, true), u""_s));
}

} // namespace
} // namespace vz::test
