#pragma once

#include <QQuickItem>

namespace vz {

/// A row of a FilterForm that offers labels and only shows `selectedIndex`: its owner changes that on chosen().
class ChoiceFilter : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChoiceFilterBase)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectedIndexChanged)
public:
    using QQuickItem::QQuickItem;

    /// The user has picked the row at `index`: emits chosen() unless that is the one shown already.
    Q_INVOKABLE void choose(int index);

signals:
    void chosen(int index);
    void selectedIndexChanged();

private:
    int m_selectedIndex = 0;
};

} // namespace vz
