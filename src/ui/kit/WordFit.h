#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vz {

/// The width of a text in the font at a pixel size.
using SizedTextWidth = std::function<double(const QString& text, int pixelSize)>;

/// The largest pixel size from `pixelSize` down to `smallestSize` at which the widest word of `text` fits into
/// `width`, so that a wrap between words breaks none. 0 when even the smallest size leaves a word too wide.
int wordFittingPixelSize(const QString& text, double width, int pixelSize, int smallestSize,
                         const SizedTextWidth& widthOf);

/// The fit in a real font, for WrappedLabel.
class WordFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    Q_INVOKABLE static int pixelSize(const QString& text, const QString& family, bool bold, int pixelSize,
                                     int smallestSize, double width);
};

} // namespace vz
