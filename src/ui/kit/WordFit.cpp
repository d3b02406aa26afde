/*
 * Finds the largest font size at which no word has to be broken, by trying each whole size
 * downwards. The text is split once, and its pieces are then measured at each size through a
 * function, which WordFit supplies from a real font.
 */
#include "ui/kit/WordFit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace vz {
namespace {

/// The pieces of `text` between the places where a wrap may break a line, without the blanks that end them.
QStringList unbreakablePieces(const QString& text)
{
    QStringList pieces;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    // The end of the text is a boundary too, so the last word is included.
    while (breaks.toNextBoundary() != -1) {
        const qsizetype end = breaks.position();
        if (const QString piece = text.mid(start, end - start).trimmed(); !piece.isEmpty())
            pieces.append(piece);
        start = end;
    }
    return pieces;
}

} // namespace

int wordFittingPixelSize(const QString& text, double width, int pixelSize, int smallestSize,
                         const SizedTextWidth& widthOf)
{
    const QStringList pieces = unbreakablePieces(text);
    const auto fitsAt = [&](int size) {
        return std::ranges::all_of(pieces, [&](const QString& piece) { return widthOf(piece, size) <= width; });
    };
    // With a limit of 70 and a word that measures 80, 75 and 70 at sizes 16, 15 and 14, the result
    // is 14. A blank text has no pieces and gets `pixelSize` at once.
    for (int size = pixelSize; size >= smallestSize; --size) {
        if (fitsAt(size))
            return size;
    }
    return 0;
}

int WordFit::pixelSize(const QString& text, const QString& family, bool bold, int pixelSize, int smallestSize,
                       double width)
{
    QFont font(family);
    font.setBold(bold);
    // Qt Quick lays text out unhinted.
    font.setHintingPreference(QFont::PreferNoHinting);
    return wordFittingPixelSize(text, width, pixelSize, smallestSize, [&](const QString& piece, int size) {
        font.setPixelSize(size);
        return QFontMetricsF(font).horizontalAdvance(piece);
    });
}

} // namespace vz
