/*
 * Declares a tab whose texts and rights are computed on demand from one record, with a single
 * signal to announce that they may have changed. The private members split into what is shown (the
 * record and the two row lists) and what is pending (the wait, the callbacks and the status in
 * question). The row lists are kept beside the pickers because a choice is read from a picker as
 * an index.
 */
#pragma once

#include "features/workorders/details/Changes.h"
#include "model/workorders/Message.h"
#include "platform/records/OrEmpty.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/View.h"

#include <functional>

namespace vz {

class SelectionList;

/// The tab with a work order's general fields, where its status and the provider's priority are changed. A text that
/// is empty stands for a row that is not shown.
class MessageDetailGeneralView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subject READ subject NOTIFY filled)
    Q_PROPERTY(QString number READ number NOTIFY filled)
    Q_PROPERTY(QString source READ source NOTIFY filled)
    Q_PROPERTY(QString places READ places NOTIFY filled)
    Q_PROPERTY(QString dialogStatus READ dialogStatus NOTIFY filled)
    Q_PROPERTY(QString status READ status NOTIFY filled)
    Q_PROPERTY(QString spPriority READ spPriority NOTIFY filled)
    Q_PROPERTY(QString clientPriority READ clientPriority NOTIFY filled)
    Q_PROPERTY(QString dueDate READ dueDate NOTIFY filled)
    Q_PROPERTY(bool overDue READ overDue NOTIFY filled)
    Q_PROPERTY(bool hasSeveralPlaces READ hasSeveralPlaces NOTIFY filled)
    Q_PROPERTY(bool canChangeStatus READ canChangeStatus NOTIFY filled)
    Q_PROPERTY(bool canChangePriority READ canChangePriority NOTIFY filled)
    Q_PROPERTY(bool canChangeDueDate READ canChangeDueDate NOTIFY filled)
public:
    Q_INVOKABLE void editDueDate();
    Q_INVOKABLE void viewSublocations();

    QString subject() const { return message().subject(); }
    QString number() const { return message().workOrderID(); }
    QString source() const;
    QString places() const;
    QString dialogStatus() const;
    QString status() const;
    QString spPriority() const;
    QString clientPriority() const;
    QString dueDate() const;
    bool overDue() const { return message().overDue(); }
    bool hasSeveralPlaces() const { return message().sublocations().size() > 1; }
    bool canChangeStatus() const;
    bool canChangePriority() const;
    bool canChangeDueDate() const;

signals:
    void filled();

protected:
    void initialize() override;
    void viewDataChanged() override;
    void remove() override;

private:
    // Lets the getters read without a null test; code that writes to the record goes through
    // m_message.
    const Message& message() const { return orEmpty(m_message); }
    SelectionList& statusPicker() const;
    SelectionList& priorityPicker() const;
    int currentStatusIndex() const;
    void fill();

    void chooseStatus();
    void sendStatus(const Ref<CustomMessageStatusType>& status, bool filesIt);
    void choosePriority();
    ChangeDone awaitChange(std::function<void(Message&)> change);

    // Holds the callbacks of changes under way until remove() cancels them; the changes themselves
    // go on.
    CallbackScope m_changes;
    BusyWait m_wait;
    Ref<Message> m_message;
    // In the order of the picker's rows, so that a selected index can be used here directly.
    RefList<CustomMessageStatusType> m_possibleWOStatuses;
    RefList<Priority> m_priorities;
    /// The status that the counts-as-completed dialog asks about.
    Ref<CustomMessageStatusType> m_statusInQuestion;
    // Nothing can be changed until view data has come with a record and allows it.
    bool m_readOnly = true;
};

} // namespace vz
