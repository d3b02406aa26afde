/*
 * Gives QML one reader and one writer for four kinds of note, picked by an int, next to a
 * notifying flag for internal notes.
 */
#pragma once

#include "features/inspection/InspectionTab.h"

namespace vz {

/// The Notes tab. Each keystroke goes straight into the inspection.
class NotesView : public vz::InspectionTab {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool internal READ isInternal WRITE setInternal NOTIFY internalChanged)
    Q_PROPERTY(int longestNote READ longestNote CONSTANT)
public:
    // The values run from Client at 0 to Internal at 3, so inserting one earlier shifts the
    // numbers after it.
    enum class Note { Client, Verivezev, PlanOfAction, Internal };
    Q_ENUM(Note)

    using InspectionTab::InspectionTab;

    Q_INVOKABLE QString note(int note) const;
    Q_INVOKABLE void setNote(int note, const QString& text);

    static int longestNote();
    bool isInternal() const;
    void setInternal(bool internal);

signals:
    void internalChanged();
};

} // namespace vz
