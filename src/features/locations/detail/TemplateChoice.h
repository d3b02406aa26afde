/*
 * Holds template rows with a tick each and reports which are ticked. The detail view fills them
 * through setTemplates(), QML changes single ticks through setSelected(), and selectedIDs() gives
 * the choice for a new inspection.
 */
#pragma once

#include "platform/records/List.h"
#include "ui/models/RowModel.h"

#include <QQmlEngine>

namespace vz {

/// A location's templates of one kind, each ticked or not for the next inspection.
class TemplateChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The detail view owns it")
    Q_PROPERTY(vz::ListModel* rows READ rows CONSTANT)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
public:
    ListModel* rows() { return &m_rows; }

    /// All of them start ticked.
    template <typename Template>
    void setTemplates(const RefList<Template>& templates)
    {
        std::vector<Row> rows;
        // Only ID and name are given; `selected` keeps its default of true.
        for (const auto& each : templates)
            rows.push_back({each->id(), each->name()});
        m_rows.setRows(std::move(rows));
        emit selectionChanged();
    }

    Q_INVOKABLE void setSelected(int index, bool selected);
    void selectAll();

    List<QString> selectedIDs() const;
    int selectedCount() const { return selectedIDs().size(); }
    // Also true without any rows, where 0 equals 0.
    bool isAllSelected() const { return selectedCount() == m_rows.count(); }

signals:
    void selectionChanged();

private:
    struct Row {
        QString id;
        QString name;
        bool selected = true;
    };

    // The ID has no role here; it leaves the class through selectedIDs().
    RowModel<Row> m_rows{{"name", &Row::name}, {"selected", &Row::selected}};
};

} // namespace vz
