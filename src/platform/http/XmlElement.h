#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace vz {

struct XmlElement {
    QString name;
    QString text; ///< Directly inside it, without the white space at either end.
    std::vector<XmlElement> children;

    /// The first child of that name; an empty element when there is none.
    const XmlElement& child(QStringView childName) const;

    /// The root element; nothing unless the document is well-formed and of a sane depth.
    static std::optional<XmlElement> parse(const QByteArray& document);
};

} // namespace vz
