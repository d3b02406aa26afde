#pragma once

#include "ui/navigation/PopUp.h"

#include <QRectF>

namespace vz {

/// A pop-up that stands beside the control it was opened for and points at it.
class Callout : public vz::PopUp {
    Q_OBJECT
    QML_NAMED_ELEMENT(CalloutBase)
    Q_PROPERTY(QSizeF bodySize MEMBER m_bodySize NOTIFY wishChanged)
    Q_PROPERTY(Side preferredSide MEMBER m_preferredSide NOTIFY wishChanged)
    Q_PROPERTY(QRectF bodyRect READ bodyRect NOTIFY placed)
    Q_PROPERTY(Side side READ side NOTIFY placed)
    Q_PROPERTY(QPointF arrowBase READ arrowBase NOTIFY placed)
    Q_PROPERTY(QSizeF arrowSize READ arrowSize CONSTANT)
public:
    enum class Side { Below, Above, After, Before };
    Q_ENUM(Side)

    struct Placement {
        QRectF body;
        Side side = Side::Below;
        QPointF arrowBase; ///< The middle of the arrow, on the body's edge.
    };

    explicit Callout(QQuickItem* parent = nullptr);

    /// Takes the preferred side if the body fits there, else the first that does, else shrinks the body to fit above
    /// or below. The body is centred on the anchor as far as the bounds allow.
    static Placement place(const QRectF& anchor, const QSizeF& body, const QSizeF& bounds, Side preferred);
    static QSizeF arrowSize() { return {26, 10}; }

    QRectF bodyRect() const { return m_placement.body; }
    Side side() const { return m_placement.side; }
    QPointF arrowBase() const { return m_placement.arrowBase; }

signals:
    void wishChanged();
    void placed();

protected:
    void updatePolish() override;

private:
    QSizeF m_bodySize;
    Side m_preferredSide = Side::Below;
    Placement m_placement;
};

} // namespace vz
