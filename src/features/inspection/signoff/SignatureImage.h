#pragma once

#include "model/inspection/SignatureDrawing.h"

#include <QQuickPaintedItem>
#include <QTransform>

namespace vz {

/// Shows a signature in the middle of its area, as large as fits.
class SignatureImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The stroke text; null without a signature.
    Q_PROPERTY(QString signaturePaths READ signaturePaths WRITE setSignaturePaths NOTIFY signatureChanged)
    Q_PROPERTY(bool hasSignature READ hasSignature NOTIFY signatureChanged)
public:
    using QQuickPaintedItem::QQuickPaintedItem;

    const SignatureDrawing& signature() const { return m_signature; }
    void setSignature(SignatureDrawing signature);
    QString signaturePaths() const;
    void setSignaturePaths(const QString& strokeText) { setSignature(SignatureDrawing::fromStrokeText(strokeText)); }
    bool hasSignature() const { return !m_signature.lines.isEmpty(); }

    void paint(QPainter* painter) override;

signals:
    void signatureChanged();

protected:
    /// From the signature's units to those of this item.
    QTransform placement() const;

    SignatureDrawing m_signature;
};

} // namespace vz
