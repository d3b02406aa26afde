#pragma once

#include "features/inspection/signoff/SignatureImage.h"

#include <optional>

namespace vz {

/// The surface to sign on. Strokes are added to the signature that it shows, in that signature's units.
class SignaturePad : public vz::SignatureImage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SignaturePad(QQuickItem* parent = nullptr);

    Q_INVOKABLE void erase();

signals:
    /// A stroke has ended, or all were erased.
    void edited();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    /// Nothing outside the signature's area.
    std::optional<QPointF> pointAt(QPointF position) const;
    void addLine(const QLineF& line);
    void endStroke();

    std::optional<QPointF> m_previousPoint;
    bool m_hasDrawn = false;
};

} // namespace vz
