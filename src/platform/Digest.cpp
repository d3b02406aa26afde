/*
 * Hashes text as UTF-8; hex digits are ASCII, so the Latin-1 conversion is lossless.
 */
#include "platform/Digest.h"

#include <QCryptographicHash>

namespace vz {

QString md5Hex(QStringView text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace vz
