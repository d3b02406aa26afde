#include "platform/http/Form.h"

#include "platform/Literals.h"

#include <QUuid>

namespace vz {

namespace {

/// Escaped as browsers do, so that a name cannot end its header.
QByteArray quoted(const QString& name)
{
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

QByteArray partStart(const QByteArray& boundary, const QString& fieldName)
{
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=" + quoted(fieldName);
}

} // namespace

XmlResponse xmlResponseOf(const HttpResponse& response)
{
    if (!response.succeeded())
        return {response};
    if (auto root = XmlElement::parse(response.body))
        return {response, std::move(*root)};
    return {{HttpError::Malformed, u"The answer is no XML document"_s, response.status, response.body}};
}

HttpRequest formRequest(const QUrl& url, const FormFields& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields) {
        if (!value.isNull())
            pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    }
    return {.url = url, .contentType = "application/x-www-form-urlencoded; charset=UTF-8", .body = {pairs.join('&')}};
}

HttpRequest uploadRequest(const QUrl& url, const FormFields& fields, const FormFile& file)
{
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray head;
    for (const auto& [name, value] : fields) {
        if (!value.isNull())
            head += partStart(boundary, name) + "\r\n\r\n" + value.toUtf8() + "\r\n";
    }
    head += partStart(boundary, file.fieldName) + "; filename=" + quoted(file.fileName);
    head += "\r\nContent-Type: " + file.contentType + "\r\n\r\n";
    return {.url = url,
            .contentType = "multipart/form-data; boundary=" + boundary,
            .body = {head, file.content, "\r\n--" + boundary + "--\r\n"},
            .usesCookies = false};
}

HttpCall postForXml(const HttpRequest& request, Callback<const XmlResponse&> done)
{
    const auto parse = [done = std::move(done)](const HttpResponse& response) { done(xmlResponseOf(response)); };
    return HttpClient::current().post(request, Callback<const HttpResponse&>::detached(parse));
}

} // namespace vz
