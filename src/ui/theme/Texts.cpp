/*
 * Looks up texts in VZResourceManager and formats dates with a QLocale made from its locale on
 * each call, so a changed locale applies to the next text.
 */
#include "ui/theme/Texts.h"

#include "model/VZResourceManager.h"
#include "platform/Literals.h"

#include <QLocale>
#include <QRegularExpression>

namespace vz {
namespace {

QLocale deviceLocale()
{
    return QLocale(VZResourceManager::locale());
}

} // namespace

QString Texts::withUnbrokenSlashes(QString text)
{
    // The lookarounds match the slash alone, so both slashes in "a/b/c" are found, while "and /
    // or" stays as it is. A second pass changes nothing, because a word joiner then follows the
    // slash.
    static const QRegularExpression slashInWord(u"(?<=\\w)/(?=\\w)"_s);
    return text.replace(slashInWord, u"/\u2060"_s);
}

QStringList Texts::withUnbrokenSlashes(QStringList texts)
{
    for (QString& text : texts)
        text = withUnbrokenSlashes(std::move(text));
    return texts;
}

QString Texts::get(const QString& key, const QStringList& parameters)
{
    return VZResourceManager::getString(key, parameters);
}

QString Texts::upper(const QString& key, const QStringList& parameters)
{
    return VZResourceManager::getString(key, parameters, true);
}

QString Texts::labelled(const QString& label, const QString& value)
{
    return VZResourceManager::getString(u"air.prompt.LabelAndValue"_s, {label, value});
}

QString Texts::shortDate(const QDateTime& moment)
{
    return deviceLocale().toString(moment.date(), QLocale::ShortFormat);
}

QString Texts::mediumDate(const QDateTime& moment)
{
    // Qt has no medium style: this is the long one without the weekday and with the month abbreviated.
    static const QRegularExpression weekday(u",? ?dddd,? ?"_s);
    const QLocale locale = deviceLocale();
    // For example, "dddd, MMMM d, yyyy" loses its weekday and comma and becomes "MMM d, yyyy",
    // while the order of the fields stays the locale's own.
    return locale.toString(moment.date(), locale.dateFormat().remove(weekday).replace("MMMM"_L1, "MMM"_L1));
}

QString Texts::shortTime(const QDateTime& moment)
{
    return deviceLocale().toString(moment.time(), QLocale::ShortFormat);
}

QString Texts::shortDateTime(const QDateTime& moment)
{
    return deviceLocale().toString(moment, QLocale::ShortFormat);
}

QString Texts::mediumDateTime(const QDateTime& moment)
{
    // Without the check an invalid moment would give a single space instead of an empty text.
    return moment.isValid() ? mediumDate(moment) + u' ' + shortTime(moment) : QString();
}

} // namespace vz
