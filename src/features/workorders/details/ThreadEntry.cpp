/*
 * Turns a message detail into the plain values that a thread card shows, and builds the address
 * for downloading an attached file. LineReader takes the predefined lines one by one, and their
 * order matters: the headers seen so far decide on which side of the typed text a line falls, and
 * an open deficiency collects fields until a separator or header closes it. The constructor then
 * joins the pieces and flattens the questions of all templates into two parallel lists.
 */
#include "features/workorders/details/ThreadEntry.h"

#include "model/Constants.h"
#include "ui/theme/Texts.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace vz {
namespace {

using Line = PredefinedTextDisplay;

// Lines with these keys become a label and a value of a deficiency. A prompt that is neither
// listed here nor a header or separator becomes ordinary text.
constexpr std::array deficiencyFields{
    Line::PT_DEFICIENCY_AREA,        Line::PT_DEFICIENCY_FREQUENCY,   Line::PT_DEFICIENCY_FUNCTION,
    Line::PT_DEFICIENCY_NOTES,       Line::PT_DEFICIENCY_RATING,      Line::PT_DEFICIENCY_SECTION,
    Line::PT_DEFICIENCY_SERVICEITEM, Line::PT_DEFICIENCY_SUBLOCATION, Line::PT_DEFICIENCY_TRACKINGITEM,
};

/// Sorts an entry's predefined lines into those before its text, those after it, and its deficiencies.
class LineReader {
public:
    // For example, text A, a header titled Roof, two fields, a detail separator, one field and
    // text B give `before` "A\n", `after` "B\n", one header and three rows: the title Roof, a row
    // of two fields and a row of one.
    void read(const Line& line)
    {
        const QString key = line.textKey();
        if (!line.usePrompt()) {
            addText(key);
        } else if (key == Line::PT_DEFICIENCY_HEADER) {
            ++headers;
            startArea(line);
        } else if (key == Line::PT_DEFICIENCY_AREA_SEPARATOR) {
            startArea(line);
        } else if (key == Line::PT_DEFICIENCY_DETAIL_SEPARATOR) {
            m_isInDeficiency = false;
        } else if (std::ranges::find(deficiencyFields, key) != deficiencyFields.end()) {
            addField(line);
        } else {
            addText(Texts::get(key, line.parameters()));
        }
    }

    QString before;
    QString after;
    int headers = 0;
    DeficiencyList deficiencies;

private:
    void addText(const QString& text) { (headers == 0 ? before : after) += text + u'\n'; }

    void startArea(const Line& line)
    {
        // An area without a title adds no row, but still closes the open deficiency.
        if (const QString title = line.parameters().value(0); !title.isEmpty())
            deficiencies.push_back({.area = title});
        m_isInDeficiency = false;
    }

    void addField(const Line& line)
    {
        // Tests and sets the flag in one step: the first field after a break opens a new row, and
        // later ones join it. This also ensures that back() has a row that is not a title.
        if (!std::exchange(m_isInDeficiency, true))
            deficiencies.emplace_back();
        // Filling the placeholder with nothing leaves the bare label, and trimming drops the
        // blanks around it. One label and one value are added per field, so equal indexes belong
        // together.
        deficiencies.back().labels.append(Texts::get(line.textKey(), {u""_s}).trimmed());
        deficiencies.back().values.append(line.parameters().value(0).trimmed());
    }

    bool m_isInDeficiency = false;
};

QString withShortYear(QString date)
{
    static const QRegularExpression year(u"20[0-9]{2}"_s);
    // Drops the century of the first match: "3/14/2025" becomes "3/14/25". A text without a match
    // is returned unchanged.
    const qsizetype position = date.indexOf(year);
    return position < 0 ? date : date.remove(position, 2);
}

QString escaped(const QString& text)
{
    // The encoded bytes are plain ASCII, so reading them as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

ThreadEntry::ThreadEntry(const MessageDetail& detail)
    : date(withShortYear(Texts::shortDateTime(detail.date().toUTC()))), author(detail.getAuthor()),
      entityName(detail.authorID().isEmpty() ? QString() : detail.entityName()), isInternalNote(detail.hidden())
{
    if (const QString address = detail.outsideOriginEmailAddress(); !address.isEmpty())
        via = Texts::labelled(Texts::get(u"prompt.via"_s), u' ' + address); // The address stands two blanks away.

    LineReader lines;
    for (const auto& line : detail.predefinedTexts())
        lines.read(*line);
    if (isInternalNote)
        text = Texts::get(u"prompt.InternalNote"_s) + u'\n';
    text += lines.before + detail.message() + lines.after;
    // Counts headers, not rows, so a header without a title still gets its button.
    deficiencyButtons = lines.headers;
    deficiencies = std::move(lines.deficiencies);

    if (const auto attached = detail.attachedFiles())
        files = attached->values();
    for (const auto& questionTemplate : detail.dynamicItems()) {
        for (const auto& question : questionTemplate->questions()) {
            prompts.append(question->prompt());
            answers.append(question->answer());
        }
    }
}

QStringList ThreadEntry::fileLabels() const
{
    const QString internal = Texts::get(u"inspectiontype.Internal"_s);
    QStringList labels;
    for (const auto& file : files)
        labels.append(file->isInternal() ? u"%1 (%2)"_s.arg(file->name(), internal) : file->name());
    return labels;
}

QUrl downloadUrlOf(const FileBase& file, const CurrentUser& user)
{
    // A browser reads these two as steps in the path, however they are escaped.
    const bool isDotSegment = file.name() == "."_L1 || file.name() == ".."_L1;
    // The single arg() call fills all placeholders in one pass. Chained calls could take a "%20"
    // in an escaped name for a placeholder.
    return QUrl(u"%1%2%3?documentID=%4&%5=%6"_s.arg(
        Constants::HTTP_serverName(), Constants::DOWNLOAD_PATH, isDotSegment ? u"_"_s : escaped(file.name()),
        escaped(file.id()), user.isClientUser() ? "clientPersonID"_L1 : "spPersonID"_L1, escaped(user.personID())));
}

} // namespace vz
