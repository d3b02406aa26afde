#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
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

    /// One pixel for each unit; null for a drawing without an area.
    QImage toImage() const;

    bool operator==(const SignatureDrawing&) const = default;
};

} // namespace vz
