#pragma once

#include "features/locations/list/LocationRows.h"
#include "ui/models/RowModel.h"

#include <QQmlEngine>

namespace vz {

/// What a QuickScrollList shows: the rows that pass the search, and which of them is selected.
class LocationList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The list view owns it")
    Q_PROPERTY(vz::ListModel* rows READ rows CONSTANT)
    Q_PROPERTY(QStringList barLabels READ barLabels CONSTANT)
    Q_PROPERTY(QString barLetters READ barLetters CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectedIndexChanged)
public:
    ListModel* rows() { return &m_shown; }
    const LocationRow& at(int index) const { return m_shown.at(index); }
    bool holds(int index) const { return m_shown.holds(index); }
    void setRows(LocationRows rows);

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);

    /// Selects the first row of that location; a null id selects none.
    void select(const QString& serviceLocationID);

    static QStringList barLabels();
    /// The labels below the first, a line each, to be laid out as one text.
    static QString barLetters();
    /// Answers with jumpRequested().
    Q_INVOKABLE void jumpToLabel(int labelIndex);

signals:
    void searchTextChanged();
    void selectedIndexChanged();
    void jumpRequested(int index, const QString& letter);

private:
    void showRows();

    LocationRows m_all;
    RowModel<LocationRow> m_shown{{"name", &LocationRow::name}, {"glyph", &LocationRow::icon}};
    QString m_searchText;
    QString m_selectedID;
    int m_selectedIndex = -1;
};

} // namespace vz
