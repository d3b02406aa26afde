#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// Conversions with rules of their own. None depends on the user's locale.
namespace vz {

/// The integer that the text starts with, after blanks and a sign: 12 for "12 m". Nothing when it starts with no
/// digit of `base`, or when the number does not fit.
std::optional<qint64> leadingInteger(QStringView text, int base = 10);

/// The whole text as a decimal number: 0 for a blank or absent text, NaN for anything that is no number.
double numberOf(QStringView text);

/// The shortest text that reads back as `number`, without an exponent for everyday sizes: "3", "0.1", "1000000".
QString shortestDecimal(double number);

/// Halves go towards positive infinity: 2.5 gives 3, and -2.5 gives -2.
double roundHalfUp(double number, int decimalPlaces = 0);

/// `number` rounded half up and written with exactly `decimalPlaces` decimals.
QString fixedDecimal(double number, int decimalPlaces);

QString idText(qint64 id);

/// "true" or "false".
QString flagText(bool flag);

/// The ids joined by commas: "4,7". An empty text, never an absent one, for no ids.
QString commaSeparated(const QStringList& ids);

/// The moment that lies `milliseconds` after the epoch; invalid when there is no such moment.
QDateTime momentOf(double milliseconds);

} // namespace vz
