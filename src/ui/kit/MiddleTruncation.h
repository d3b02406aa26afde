#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace vz {

using TextWidth = std::function<double(const QString&)>;

/// `text` if it fits into `width`, else its beginning and its end around "...". A text of under three characters is
/// never cut, nor is any in a width under 10. `fullWidth` is that of the whole text, where the caller knows it.
QString truncateTextMiddle(const QString& text, double width, const TextWidth& widthOf,
                           std::optional<double> fullWidth = {});

/// The cut in a real font, for MiddleTruncatingLabel.
class MiddleTruncation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    Q_INVOKABLE static double widthOf(const QString& text, const QFont& font);
    /// `fullWidth` is what widthOf() gives for the whole text, which most rows only need to be shown whole.
    Q_INVOKABLE static QString cut(const QString& text, const QFont& font, double width, double fullWidth);
};

} // namespace vz
