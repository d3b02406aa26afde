#pragma once

#include "platform/http/HttpClient.h"
#include "platform/http/XmlElement.h"

#include <QList>
#include <QString>

namespace vz {

struct FormField {
    QString name;
    QString value; ///< A field whose value is absent is not sent; one with "" is.

    bool operator==(const FormField&) const = default;
};

using FormFields = QList<FormField>;

struct FormFile {
    QString fieldName;
    QString fileName;
    QByteArray content;
    QByteArray contentType = "application/octet-stream";
};

struct XmlResponse : HttpResponse {
    XmlElement root;
};

/// The fields as a URL-encoded form, for HttpClient::post() or postForXml().
HttpRequest formRequest(const QUrl& url, const FormFields& fields);

/// The fields and then the file as a multipart form, for HttpClient::post(). It sends and keeps no cookies.
HttpRequest uploadRequest(const QUrl& url, const FormFields& fields, const FormFile& file);

/// The answer read as XML. One that is no XML document is HttpError::Malformed.
XmlResponse xmlResponseOf(const HttpResponse& response);

/// Posts with the current HttpClient and reads the answer with xmlResponseOf().
HttpCall postForXml(const HttpRequest& request, Callback<const XmlResponse&> done);

} // namespace vz
