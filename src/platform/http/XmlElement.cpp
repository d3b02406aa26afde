#include "platform/http/XmlElement.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace vz {

namespace {

constexpr int deepestNesting = 100;

XmlElement readElement(QXmlStreamReader& reader, int depth)
{
    if (depth > deepestNesting)
        reader.raiseError();

    XmlElement element{.name = reader.name().toString()};
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader, depth + 1));
        else if (reader.isCharacters())
            element.text += reader.text();
    }
    element.text = element.text.trimmed();
    return element;
}

} // namespace

const XmlElement& XmlElement::child(QStringView childName) const
{
    static const XmlElement none;
    const auto found = std::ranges::find_if(children, [&](const XmlElement& each) { return each.name == childName; });
    return found == children.end() ? none : *found;
}

std::optional<XmlElement> XmlElement::parse(const QByteArray& document)
{
    // Server pages often put blank lines before the declaration. Refusing those would lose an accepted upload's id.
    QXmlStreamReader reader(document.trimmed());
    if (!reader.readNextStartElement())
        return std::nullopt;
    XmlElement root = readElement(reader, 1);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return std::nullopt;
    return root;
}

} // namespace vz
