#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vz {

/// Texts by resource key, and dates in the device's locale, for QML. The dates serve C++ too.
class Texts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    Q_INVOKABLE static QString get(const QString& key, const QStringList& parameters = {});
    Q_INVOKABLE static QString upper(const QString& key, const QStringList& parameters = {});
    /// A label and its value as the language joins them: "Area: Hall", "Zone : Hall".
    Q_INVOKABLE static QString labelled(const QString& label, const QString& value);
    /// A line may break after a slash, and a word joiner forbids that, so that "N/A" stays whole in a caption.
    Q_INVOKABLE static QString caption(const QString& key) { return withUnbrokenSlashes(get(key)); }
    static QString withUnbrokenSlashes(QString text);
    static QStringList withUnbrokenSlashes(QStringList texts);

    /// Each writes the fields of `moment` as they stand, in its own time zone; an invalid one gives an empty text.
    Q_INVOKABLE static QString shortDate(const QDateTime& moment);
    Q_INVOKABLE static QString mediumDate(const QDateTime& moment);
    Q_INVOKABLE static QString shortTime(const QDateTime& moment);
    Q_INVOKABLE static QString shortDateTime(const QDateTime& moment);
    /// The medium date and the short time: the one long form of a moment.
    Q_INVOKABLE static QString mediumDateTime(const QDateTime& moment);
};

} // namespace vz
