/*
 * Declares a tab that turns one record into a list of thread entries and offers two actions on it.
 * `entries` stays the same model for the life of the view and only its rows are replaced, while
 * `messageChanged` makes the two rights be read again.
 */
#pragma once

#include "features/workorders/details/Changes.h"
#include "features/workorders/details/ThreadEntry.h"
#include "model/workorders/Message.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"

namespace vz {

/// The tab with a work order's thread. From here a client sends it on to the provider, and a filed one is reopened.
class MessageDetailMessageView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ListModel* entries READ entries CONSTANT)
    Q_PROPERTY(bool canSendToSP READ canSendToSP NOTIFY messageChanged)
    Q_PROPERTY(bool canReopen READ canReopen NOTIFY messageChanged)
public:
    Q_INVOKABLE void viewDeficiencies(int entry);
    Q_INVOKABLE void openFile(int entry, int file);
    Q_INVOKABLE void sendToServiceProvider();
    Q_INVOKABLE void reopen();

    ListModel* entries() { return &m_entries; }
    bool canSendToSP() const;
    bool canReopen() const;

signals:
    void messageChanged();

protected:
    // View data may be there already when the view is set up, so it is taken once here.
    void initialize() override { viewDataChanged(); }
    void viewDataChanged() override;
    void remove() override;

private:
    template <typename Success>
    ChangeDone awaitChange(const QString& busyText = {});

    CallbackScope m_changes;
    BusyWait m_wait;
    Ref<Message> m_message;
    // The `files` role carries labels, while openFile() looks in ThreadEntry::files by index, so
    // labels and files have to run in the same order.
    RowModel<ThreadEntry> m_entries{{"date", &ThreadEntry::date},
                                    {"author", &ThreadEntry::author},
                                    {"entityName", &ThreadEntry::entityName},
                                    {"via", &ThreadEntry::via},
                                    {"isInternalNote", &ThreadEntry::isInternalNote},
                                    {"text", &ThreadEntry::text},
                                    {"deficiencyButtons", &ThreadEntry::deficiencyButtons},
                                    {"files", &ThreadEntry::fileLabels},
                                    {"prompts", &ThreadEntry::prompts},
                                    {"answers", &ThreadEntry::answers}};
};

} // namespace vz
