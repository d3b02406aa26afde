/*
 * Converts a signature between stroke text and lines, and paints the lines into a picture. Stroke
 * text starts with the width and height; after that M moves the pen and L draws from the pen to a
 * new point. For painting, linesWithin() first cuts each line to the image plus a margin, so that
 * the painter gets only short, visible parts.
 */
#include "model/inspection/SignatureDrawing.h"

#include "platform/Literals.h"
#include "platform/records/Conversions.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vz {

namespace {

std::optional<QPointF> pointAt(const QList<QStringView>& tokens, qsizetype index)
{
    // The index may lie past the end. A missing or unreadable number gives no point, which callers
    // take as the end of usable text.
    if (index + 1 >= tokens.size())
        return std::nullopt;
    const QPointF point(numberOf(tokens[index]), numberOf(tokens[index + 1]));
    return std::isnan(point.x()) || std::isnan(point.y()) ? std::nullopt : std::optional(point);
}

/// The part of the line within the area, by the parameters of its entry and exit on each pair of edges.
std::optional<QLineF> cut(const QLineF& line, const QRectF& area)
{
    const double dx = line.dx();
    const double dy = line.dy();
    // Liang-Barsky clipping: each pair holds the line's direction towards an edge and its room
    // before that edge. The point at parameter t is inside while t * direction <= room.
    const std::pair<double, double> edges[] = {{-dx, line.x1() - area.left()},
                                               {dx, area.right() - line.x1()},
                                               {-dy, line.y1() - area.top()},
                                               {dy, area.bottom() - line.y1()}};
    double entry = 0;
    double exit = 1;
    for (const auto& [direction, room] : edges) {
        // A line parallel to this edge never crosses it, so it is either outside altogether or not
        // limited by it. This also avoids a division by zero.
        if (direction == 0) {
            if (room < 0)
                return std::nullopt;
            continue;
        }
        // For a line from (-10, 0) to (10, 0) and an area with x from 0 to 5 around y = 0, the
        // left edge gives entry 10 / 20 = 0.5 and the right edge exit 15 / 20 = 0.75, which leaves
        // (0, 0) to (5, 0).
        const double at = room / direction;
        if (direction < 0)
            entry = std::max(entry, at);
        else
            exit = std::min(exit, at);
        if (entry > exit)
            return std::nullopt;
    }
    // An uncut line is returned as it is, without rounding from recomputed ends.
    if (entry == 0 && exit == 1)
        return line;
    return QLineF(line.pointAt(entry), line.pointAt(exit));
}

QString pairText(double x, double y)
{
    return shortestDecimal(x) + u' ' + shortestDecimal(y) + u' ';
}

} // namespace

SignatureDrawing SignatureDrawing::fromStrokeText(QStringView text)
{
    const QList<QStringView> tokens = text.split(u' ', Qt::SkipEmptyParts);
    const auto corner = pointAt(tokens, 0);
    if (!corner)
        return {};

    SignatureDrawing drawing{.size = {corner->x(), corner->y()}};
    QPointF pen;
    for (qsizetype index = 0; index < tokens.size(); ++index) {
        const bool isLine = tokens[index] == u'L';
        // The loop advances one token at a time, so the size and the coordinates already read are
        // passed over here.
        if (!isLine && tokens[index] != u'M')
            continue;
        const auto point = pointAt(tokens, index + 1);
        if (!point)
            break;
        if (isLine)
            drawing.lines.append({pen, *point});
        // The pen moves after L as well, so "M 0 0 L 5 0 L 5 5" gives two joined lines.
        pen = *point;
    }
    return drawing;
}

QString SignatureDrawing::toStrokeText() const
{
    // The line width is not part of the text, so a drawing read back has the default width.
    QString text = pairText(size.width(), size.height());
    for (const QLineF& line : lines)
        text += "M "_L1 + pairText(line.x1(), line.y1()) + "L "_L1 + pairText(line.x2(), line.y2());
    return text;
}

QList<QLineF> SignatureDrawing::linesWithin(const QRectF& area) const
{
    const double margin = lineWidth;
    // A line just outside the area still paints into it with half its width; a margin of the full
    // width keeps such lines.
    const QRectF reach = area.adjusted(-margin, -margin, margin, margin);
    QList<QLineF> visible;
    for (const QLineF& line : lines) {
        if (const auto part = cut(line, reach))
            visible.append(*part);
    }
    return visible;
}

QImage SignatureDrawing::toImage() const
{
    // Caps the memory: 8192 by 8192 pixels of four bytes take 256 MiB.
    constexpr QSizeF largerThanAnyScreen(8192, 8192);
    if (size.isEmpty())
        return {};
    QImage image(size.boundedTo(largerThanAnyScreen).toSize(), QImage::Format_RGB32);
    // A side below half a unit rounds to zero pixels and gives a null image, as does a failed
    // allocation.
    if (image.isNull())
        return {};
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(linesWithin(image.rect()));
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

} // namespace vz
