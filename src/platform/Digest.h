#pragma once

#include <QString>

namespace vz {

/// The MD5 digest of the text's UTF-8 bytes in lower-case hex: the form in which the server expects passwords.
QString md5Hex(QStringView text);

} // namespace vz
