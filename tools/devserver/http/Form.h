#pragma once

#include "devserver/http/RawMessages.h"

#include <QMap>

#include <optional>

namespace vz::dev {

struct UploadedFile {
    QString name;
    QByteArray bytes;
};

/// What a request carries in its query and in a URL-encoded or multipart body.
struct Form {
    QMap<QString, QString> fields;     ///< A field sent empty is "", one left out reads as a null text.
    QMap<QString, UploadedFile> files; ///< By field name.

    /// Nothing for a body that is no well-formed form.
    static std::optional<Form> of(const RawRequest& request);
};

} // namespace vz::dev
