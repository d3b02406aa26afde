#pragma once

#include <QQuickItem>

namespace vz {

/// Declared in a vertical Flickable, it keeps the focused input of that Flickable in view: when the focus or the
/// cursor moves, when the Flickable shrinks and when the soft keyboard comes up.
class FocusFollower : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable MEMBER m_flickable NOTIFY flickableChanged)
public:
    using QQuickItem::QQuickItem;

    /// The follower that the FormScroller `form` declares.
    static FocusFollower& of(QQuickItem& form);

    /// Scrolls as little as shows `item`, or its top if it is too tall.
    Q_INVOKABLE void reveal(QQuickItem* item);
    /// Reveals the highest shown part of the form whose `missing` mark is set, if any.
    Q_INVOKABLE void revealFirstMissing();

signals:
    void flickableChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;

private slots:
    void follow() { polish(); }

private:
    void watchFocus();
    double visibleHeight() const;
    void scrollTo(const QRectF& area);

    QQuickItem* m_flickable = nullptr;
    QMetaObject::Connection m_cursorWatch;
};

} // namespace vz
