/*
 * Paints the latest frame as a scene graph image node, repainting when the frame, the item's size
 * or the cropping changes.
 */
#include "shell/camera/Viewfinder.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace vz {

Viewfinder::Viewfinder(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Viewfinder::croppedChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void Viewfinder::setFrame(const QImage& frame)
{
    m_frame = frame;
    update();
}

QSGNode* Viewfinder::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (m_frame.isNull()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(m_frame));
    // Each paint makes a new texture; without ownership in the node nothing would free it.
    node->setOwnsTexture(true);
    node->setSourceRect(m_frame.rect());
    node->setFiltering(QSGTexture::Linear);

    // A 1920 by 1080 frame in a 400 by 400 item is drawn at 400 by 225, or about 711 by 400 when
    // cropped.
    QRectF area(
        {}, QSizeF(m_frame.size()).scaled(size(), m_cropped ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    area.moveCenter(boundingRect().center());
    node->setRect(area);
    return node;
}

} // namespace vz
