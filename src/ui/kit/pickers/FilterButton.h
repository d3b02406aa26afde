#pragma once

#include "ui/kit/pickers/Choices.h"

#include <QQuickItem>

namespace vz {

/// A row that shows a filter's current choice. It opens nothing: on clicked() its owner offers the `labels`.
class FilterButton : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(FilterButtonBase)
    /// See Choices. Another one leaves the index as it is.
    Q_PROPERTY(QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY rowsChanged)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY rowsChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY rowsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QVariant selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectionChanged)
public:
    explicit FilterButton(QQuickItem* parent = nullptr);

    QVariant dataProvider() const { return m_choices.source(); }
    void setDataProvider(const QVariant& rows) { m_choices.setSource(rows); }
    QString labelField() const { return m_choices.labelField(); }
    void setLabelField(const QString& labelField) { m_choices.setLabelField(labelField); }
    QStringList labels() const { return m_choices.labels(); }

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QVariant selectedItem() const { return m_choices.rows().value(m_selectedIndex); }
    void setSelectedItem(const QVariant& item) { setSelectedIndex(int(m_choices.rows().indexOf(item))); }
    QString selectedText() const { return m_choices.labels().value(m_selectedIndex); }

signals:
    void clicked();
    /// The index has changed, whoever changed it.
    void change();
    void rowsChanged();
    void selectionChanged();

private:
    Choices m_choices;
    int m_selectedIndex = 0;
};

} // namespace vz
