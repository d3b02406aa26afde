/*
 * Declares the PrintTo overloads that GoogleTest looks up by argument type; a test source must see
 * them before it prints these types.
 */
#pragma once

#include "platform/records/Value.h"

#include <QUrl>

#include <iosfwd>

// How failed expectations show values.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDateTime& moment, std::ostream* out);
void PrintTo(const QUrl& url, std::ostream* out);
QT_END_NAMESPACE

namespace vz {
void PrintTo(const Value& value, std::ostream* out);
}
