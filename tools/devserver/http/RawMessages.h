/*
 * Plain values that carry a request from the connection to the handler and a response back.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace vz::dev {

struct RawRequest {
    QByteArray method;
    QString path; ///< Decoded, without the leading "/".
    QByteArray query;
    QHash<QByteArray, QByteArray> headers; ///< By lower-case name.
    QByteArray body;
};

struct RawResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;

    // Adds a line end: text(404, "gone") has the body "gone\n".
    static RawResponse text(int status, const QString& text)
    {
        return {status, "text/plain; charset=utf-8", text.toUtf8() + '\n'};
    }
};

} // namespace vz::dev
