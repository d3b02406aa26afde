#pragma once

#include "devserver/world/World.h"

// How work orders and their threads grow: through the services, in the data sets, and in tests.
namespace vz::dev {

/// Puts a new work order into the world. It needs a first entry before anybody asks for it.
WorkOrder& addWorkOrder(World& world, const QString& id, const QString& locationID, const QString& originTypeID,
                        const QString& subject);

/// Adds the newest entry, dated now unless `date` is given. Every entry of an internal work order is hidden.
Ref<MessageDetail> addEntry(World& world, const WorkOrder& workOrder, const QString& authorID, const QString& text,
                            const QDateTime& date = {});
/// Adds a predefined line that `textKey` names in the application's texts.
Ref<PredefinedTextDisplay> addLine(World& world, MessageDetail& entry, const QString& textKey,
                                   const QStringList& parameters = {});
/// The file of a hidden entry is always internal.
Ref<FileBase> addFile(World& world, MessageDetail& entry, const QString& name, const QByteArray& bytes,
                      bool isInternal = false);
/// Shows the answers in the entry, and keeps them and their questions with the work order.
void addAnswers(WorkOrder& workOrder, MessageDetail& entry, const RefList<DynamicInspectionTemplate>& templates,
                const Answers& answers);

enum class WorkOrderEvent { New, Reply, Reopen, Forward };

/// Notifies the recipients who may see the newest entry and whose configuration asks for it, but not its author.
void notifyRecipients(World& world, const WorkOrder& workOrder, WorkOrderEvent event, bool byClient);

/// The keys of the lines that record a change.
namespace lines {
inline constexpr auto dueDateChanged = "pt.workOrder.dueDateChanged"_L1;
inline constexpr auto filed = "pt.workOrder.filed"_L1;
inline constexpr auto forwarded = "pt.workOrder.forwarded"_L1;
inline constexpr auto priorityChanged = "pt.workOrder.priorityChanged"_L1;
inline constexpr auto reopened = "pt.workOrder.reopened"_L1;
inline constexpr auto sentToProvider = "pt.workOrder.sentToProvider"_L1;
inline constexpr auto statusChanged = "pt.workOrder.statusChanged"_L1;
} // namespace lines

} // namespace vz::dev
