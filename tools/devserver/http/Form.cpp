/*
 * Reads a request's query and body into named fields and files. Form::of always reads the query
 * and then chooses the body's reader by content type; readMultipart cuts the body at its boundary
 * and hands the pieces to readPart. A malformed multipart body at any stage makes the whole result
 * empty.
 */
#include "devserver/http/Form.h"

#include "platform/Literals.h"

#include <QRegularExpression>

namespace vz::dev {

namespace {

QString textOf(const QByteArray& bytes)
{
    // Converting a null byte array would give a null text, which stands for a field left out, so
    // empty input is turned into "" explicitly.
    return bytes.isEmpty() ? u""_s : QString::fromUtf8(bytes);
}

QString percentDecoded(QByteArray bytes)
{
    // Plus signs must be replaced before decoding, so that an encoded one survives: "a+b%2Bc"
    // becomes "a b+c".
    return textOf(QByteArray::fromPercentEncoding(bytes.replace('+', ' ')));
}

void readUrlEncoded(const QByteArray& encoded, Form& form)
{
    for (const QByteArray& pair : encoded.split('&')) {
        // A piece without "=" is a name with an empty value. Empty pieces and those starting with
        // "=" are skipped, and a repeated name keeps its last value.
        const qsizetype equals = pair.contains('=') ? pair.indexOf('=') : pair.size();
        if (equals > 0)
            form.fields.insert(percentDecoded(pair.first(equals)), percentDecoded(pair.mid(equals + 1)));
    }
}

/// The value of `name` in a header such as `form-data; name="fileData"`; null when it has none.
QString parameterOf(const QByteArray& header, QStringView name)
{
    // The leading semicolon keeps "name" from matching inside "filename". The (?| group lets the
    // quoted and the bare form both capture as number 1.
    const QRegularExpression pattern(uR"re(;\s*%1=(?|"([^"]*)"|([^;\s]+)))re"_s.arg(name));
    return pattern.match(QString::fromUtf8(header)).captured(1);
}

bool readPart(const QByteArray& part, Form& form)
{
    const qsizetype headSize = part.indexOf("\r\n\r\n");
    const QByteArray head = part.left(headSize);
    const QString name = parameterOf(head, u"name");
    if (headSize < 0 || name.isEmpty())
        return false;

    const QByteArray content = part.sliced(headSize + 4);
    // Tests for null, not for empty, so a part with filename="" still counts as a file.
    if (const QString fileName = parameterOf(head, u"filename"); !fileName.isNull())
        form.files.insert(name, {fileName, content});
    else
        form.fields.insert(name, textOf(content));
    return true;
}

bool readMultipart(const QByteArray& body, const QByteArray& boundary, Form& form)
{
    const QByteArray delimiter = "--" + boundary;
    if (boundary.isEmpty() || !body.startsWith(delimiter))
        return false;
    // start lies just behind a delimiter, where "--" marks the end of the body. A body cut off
    // earlier finds no further delimiter and is refused.
    for (qsizetype start = delimiter.size(); body.mid(start, 2) != "--";) {
        // The line break before a delimiter belongs to the delimiter, so it is kept out of the
        // part's content.
        const qsizetype end = body.indexOf("\r\n" + delimiter, start);
        if (end < 0 || !readPart(body.sliced(start, end - start), form))
            return false;
        start = end + 2 + delimiter.size();
    }
    return true;
}

} // namespace

std::optional<Form> Form::of(const RawRequest& request)
{
    Form form;
    // The query goes first, so a body field of the same name replaces it.
    readUrlEncoded(request.query, form);
    const QByteArray type = request.headers.value("content-type");
    if (type.startsWith("application/x-www-form-urlencoded")) {
        readUrlEncoded(request.body, form);
    } else if (type.startsWith("multipart/form-data")) {
        if (!readMultipart(request.body, parameterOf(type, u"boundary").toUtf8(), form))
            return {};
    } else if (!request.body.isEmpty()) {
        return {};
    }
    return form;
}

} // namespace vz::dev
