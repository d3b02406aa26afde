#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace vz {

/// A signature as black lines on a white area.
struct SignatureDrawing {
    QSizeF size{0, 0};
    QList<QLineF> lines;
    double lineWidth = 2;

    /// Reads "width height M x y L x y ... ". A text that is cut off gives the lines before the cut.
    static SignatureDrawing fromStrokeText(QStringView text);
    QString toStrokeText() const;

    /// The lines, cut to where they can be seen within `area` with the line width. The painter takes seconds over a
    /// line that runs far past the image.
    QList<QLineF> linesWithin(const QRectF& area) const;

    /// One pixel for each unit; null for a drawing without an area.
    QImage toImage() const;

    bool operator==(const SignatureDrawing&) const = default;
};

} // namespace vz
