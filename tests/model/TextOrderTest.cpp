/*
 * Checks that the keys made by TextOrder sort names just as its direct comparison does, in six
 * locales. A generator supplies the names, the test makes a key for each of them, and a sample of
 * pairs is then compared both ways.
 */
#include "model/TextOrder.h"
#include "model/VZResourceManager.h"
#include "support/Fixture.h"

#include <QRandomGenerator>

#include <algorithm>

namespace vz::test {
namespace {

using Order = Fixture;

/// Names as users type them: letters, digits, spaces and punctuation, with now and then a capital, an accent or a
/// letter of another script, and many that begin alike.
QStringList namesLikeUsers()
{
    const QString plain = u"abcdefghijklmnopqrstuvwxyz0123456789 -_.,'&#/()!?@*+:;=\"$%<>[]\\^`{|}~"_s;
    const QString other = u"AZéÉñçüßøåœЖ東\t"_s;
    // The fixed seed gives the same names in every run, so a failure can be repeated.
    QRandomGenerator random(7);
    QStringList names{u""_s, u"a"_s, u"a "_s, u"a-b"_s, u"ab"_s, u"a b"_s, u"a_b"_s, u"10"_s, u"9"_s, u"ch"_s, u"cz"_s};
    for (int count = 0; count < 3000; ++count) {
        // Every third name begins with up to three characters of an earlier one. The list starts
        // with entries, so there is one to pick from even the first time.
        QString name = count % 3 == 0 ? names.at(random.bounded(names.size())).left(3) : u""_s;
        // The upper bound is exclusive, so 1 to 8 characters are added.
        for (int length = random.bounded(1, 9); length > 0; --length) {
            const bool isOther = random.bounded(30) == 0;
            const QString& from = isOther ? other : plain;
            name += from.at(random.bounded(from.size()));
        }
        names.append(name);
    }
    return names;
}

// Reduces a result to -1, 0 or 1, since two comparisons may agree in order but differ in size.
int sign(int number)
{
    return (number > 0) - (number < 0);
}

TEST_F(Order, KeysOrderAsTheCollatorDoesInEveryLanguageOfTheBundlesAndOthers)
{
    const QStringList names = namesLikeUsers();
    for (const QString& locale : {u"en_US"_s, u"es_MX"_s, u"fr_CA"_s, u"pt_BR"_s, u"cs_CZ"_s, u"da_DK"_s}) {
        device.localeName = locale;
        // The new locale has to be in force before the order and its keys are made.
        VZResourceManager::updateLocale();
        const TextOrder order;
        std::vector<TextOrder::Key> keys;
        for (const QString& name : names)
            keys.push_back(order.keyOf(name));
        int mismatches = 0;
        for (qsizetype a = 0; a < names.size(); ++a) {
            // All pairs of the 3011 names would be some nine million, so each name meets every
            // 17th, with a start that shifts from row to row.
            for (qsizetype b = a % 17; b < names.size(); b += 17) {
                const int expected = sign(order.compare(names[a], names[b]));
                // Every mismatch is counted, but only the first four are printed.
                if (sign(keys[size_t(a)].compare(keys[size_t(b)])) != expected && ++mismatches < 5)
                    ADD_FAILURE() << qPrintable(locale + u": \""_s + names[a] + u"\" against \""_s + names[b] + u'"');
            }
        }
        EXPECT_EQ(mismatches, 0) << qPrintable(locale);
    }
}

} // namespace
} // namespace vz::test
