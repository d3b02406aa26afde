#pragma once

#include "platform/Callback.h"
#include "platform/device/Timer.h"
#include "platform/records/Value.h"
#include "platform/storage/StorageFault.h"

#include <QObject>

#include <optional>
#include <vector>

namespace vz {

class Inspection;

/// Saves the inspection in progress: every minute, when the application goes to the background or quits, and on demand.
class Autosave : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds interval{60};

    void start();

    /// Stores a copy with its pending entries committed; the inspection itself stays as it is. False when work in it
    /// has not reached the disk, with the cause.
    Stored saveInspectionInProgress();
    /// The same save once the current event has been handled, one for all that ask meanwhile. Each hears whether it
    /// worked.
    void saveSoon(Callback<Stored> saved = {});
    /// Whether the last save of the inspection in progress failed, so that some of its work is only in memory.
    bool hasUnsavedWork() const;
    /// For when it has to go although it could not be saved, for `fault`: every later save tries it again, and whoever
    /// makes its older stored copy the inspection in progress gets this one instead.
    void keepTrying(StorageFault fault);
    /// Why such an inspection is still only in memory; nothing once none is.
    std::optional<StorageFault> stillTrying() const;

signals:
    /// The moment to put into the inspection what is only on the screen so far.
    void aboutToSave();

private:
    struct Unsaved {
        Ref<Inspection> copy;
        /// If its row could not be written either, the store tries that again only while the original lives.
        Ref<Inspection> original;
        StorageFault fault; ///< Of its last save.
    };

    void retryUnsaved();
    void resumeUnsaved();

    Timer m_timer;
    std::vector<Unsaved> m_unsaved;
    std::vector<Callback<Stored>> m_awaitingSave;
    bool m_isSaveDue = false;
    std::weak_ptr<const Inspection> m_unstored; ///< The inspection in progress, while its last save failed.
};

} // namespace vz
