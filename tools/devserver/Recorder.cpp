/*
 * Writes a request as one JSON file, with its binary contents in files beside it. For each
 * request, record takes the next number, forms a stem and hands it to a new Entry. That walks the
 * form or the arguments recursively, replaces credentials, and puts the name of a written file
 * where its bytes would stand. The JSON itself is written last, once the walk is complete.
 */
#include "devserver/Recorder.h"

#include "devserver/WireForm.h"
#include "platform/records/Conversions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace vz::dev {

namespace {

/// Names from outside must not lead out of the folder.
QString safeName(QString name)
{
    // Slashes become underscores too, so "../a b.jpg" turns into ".._a_b.jpg". Cutting from the
    // left keeps the extension of a long name.
    static const QRegularExpression unsafe(u"[^A-Za-z0-9._-]"_s);
    return name.replace(unsafe, u"_"_s).right(80);
}

/// Every credential is an MD5 digest, wherever a request carries it; the one other text of that shape is an id.
QString withoutCredential(const QString& name, const QString& text)
{
    static const QRegularExpression digest(u"^[0-9a-f]{32}$"_s);
    return name != "inspectionUID"_L1 && digest.match(text).hasMatch() ? u"(credential)"_s : text;
}

/// The files of one request, which all start with the same stem.
class Entry {
public:
    explicit Entry(QString stem) : m_stem(std::move(stem)) {}

    void write(const Request& request)
    {
        QJsonObject json{{u"name"_s, request.name}};
        // Tests for null, not for empty: a remote call whose destination is an empty text is still
        // recorded as a call.
        if (request.destination.isNull()) {
            json.insert(u"fields"_s, jsonOf(request.form));
        } else {
            json.insert(u"destination"_s, request.destination);
            json.insert(u"arguments"_s, jsonOf(request.arguments));
        }
        writeFile(u".json"_s, QJsonDocument(json).toJson());
    }

private:
    QJsonObject jsonOf(const Form& form)
    {
        QJsonObject json;
        for (const auto& [name, text] : form.fields.asKeyValueRange())
            json.insert(name, withoutCredential(name, text));
        for (const auto& [name, file] : form.files.asKeyValueRange())
            json.insert(name, writeFile(u'-' + safeName(file.name), file.bytes));
        return json;
    }

    QJsonArray jsonOf(const std::vector<Value>& items)
    {
        QJsonArray json;
        // Items of a list have no name, so the exemption by name in withoutCredential cannot apply
        // to them.
        for (const Value& item : items)
            json.append(jsonOf({}, item));
        return json;
    }

    QJsonObject jsonOf(const Object& object)
    {
        QJsonObject json;
        for (const auto& [name, value] : object.members())
            json.insert(name, jsonOf(name, value));
        return json;
    }

    QJsonValue jsonOf(const QString& name, const Value& value)
    {
        if (const auto* list = value.getIf<Ref<ValueList>>())
            return jsonOf((*list)->items());
        if (const auto* object = value.getIf<Ref<Object>>())
            return jsonOf(**object);
        // objectOf omits links to parents, which could otherwise lead this recursion back up
        // without end.
        if (const auto* record = value.getIf<Ref<Record>>())
            return jsonOf(*objectOf(**record));
        // The counter runs through the whole request, however deep the bytes lie: the first array
        // ends in "-1.bin", the next in "-2.bin".
        if (const auto* bytes = value.getIf<QByteArray>())
            return writeFile(u"-%1.bin"_s.arg(++m_byteArrayCount), *bytes);
        // UTC keeps the recorded text independent of the time zone that the value carries.
        if (const auto* moment = value.getIf<QDateTime>())
            return moment->toUTC().toString(Qt::ISODateWithMs);
        if (const auto* text = value.getIf<QString>())
            return withoutCredential(name, *text);
        if (const auto* flag = value.getIf<bool>())
            return *flag;
        // Whatever is left is taken as a number, and whole numbers become doubles as well.
        return value.isNull() ? QJsonValue() : value.to<double>();
    }

    /// Returns the file's name.
    QString writeFile(const QString& suffix, const QByteArray& bytes) const
    {
        QFile file(m_stem + suffix);
        // The flush makes errors show that buffering would hide until the file closes. A failure
        // only warns, and the name is still returned, so the JSON can name a file that is absent
        // or incomplete.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            qWarning("Cannot write %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
        return QFileInfo(file).fileName();
    }

    QString m_stem;
    int m_byteArrayCount = 0;
};

} // namespace

Recorder::Recorder(const QDir& folder) : m_folder(folder)
{
    // With "0007-loginUser.json" as the highest, the next request becomes 0008. A name without a
    // leading number counts as 0.
    for (const QString& name : folder.entryList({u"*.json"_s}))
        m_count = std::max(m_count, int(leadingInteger(name).value_or(0)));
}

void Recorder::record(const Request& request)
{
    // Only the part after the last slash is used: "push/register" as the eighth request gives
    // "0008-register". The number is padded to four digits but may grow longer.
    const QString stem = u"%1-%2"_s.arg(++m_count, 4, 10, QChar(u'0')).arg(safeName(request.name.section(u'/', -1)));
    Entry(m_folder.filePath(stem)).write(request);
}

} // namespace vz::dev
