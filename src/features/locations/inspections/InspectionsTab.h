#pragma once

#include "model/inspection/Inspection.h"
#include "ui/models/RowModel.h"

#include <QQuickItem>

namespace vz {

/// The inspections that are not on the server yet: those saved for later, and those queued for upload.
class InspectionsTab : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(InspectionsTabBase)
    Q_PROPERTY(vz::ListModel* savedInspections READ savedInspections CONSTANT)
    Q_PROPERTY(vz::ListModel* notUploadedInspections READ notUploadedInspections CONSTANT)
public:
    explicit InspectionsTab(QQuickItem* parent = nullptr);

    ListModel* savedInspections() { return &m_saved; }
    ListModel* notUploadedInspections() { return &m_notUploaded; }

    /// Does nothing once the user has logged out.
    Q_INVOKABLE void readLists();
    Q_INVOKABLE void openSaved(int index);
    // Both ask first.
    Q_INVOKABLE void deleteSaved(int index) { askToDelete(m_saved, index); }
    Q_INVOKABLE void deleteNotUploaded(int index) { askToDelete(m_notUploaded, index); }
    /// Opens the upload dialog, which sends the queue.
    Q_INVOKABLE void uploadQueue();

signals:
    /// The question about a deletion is over, whatever the answer.
    void deletionSettled();

private:
    void askToDelete(const RowModel<Ref<Inspection>>& list, int index);
    void deleteEntry(const Inspection& entry);
    bool refusesWhileSending(const Inspection& entry);

    RowModel<Ref<Inspection>> m_saved;
    RowModel<Ref<Inspection>> m_notUploaded;
};

} // namespace vz
