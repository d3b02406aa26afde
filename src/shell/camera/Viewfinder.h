#pragma once

#include <QImage>
#include <QQuickItem>

namespace vz {

/// Shows the camera's latest frame, centred.
class Viewfinder : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Whether the frame covers the item, which must then clip, rather than fitting inside.
    Q_PROPERTY(bool cropped MEMBER m_cropped NOTIFY croppedChanged)
public:
    explicit Viewfinder(QQuickItem* parent = nullptr);

    void setFrame(const QImage& frame);

signals:
    void croppedChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    QImage m_frame;
    bool m_cropped = false;
};

} // namespace vz
