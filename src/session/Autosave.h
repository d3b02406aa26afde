#pragma once

#include "platform/Callback.h"
#include "platform/device/Timer.h"
#include "platform/records/Value.h"
#include "platform/storage/StorageFault.h"

#include <QObject>

#include <cstdint>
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
    /// The same save once the current event has been handled, one for all that ask meanwhile, and only if the
    /// inspection has unsaved changes then. Each hears whether all of it is on the disk.
    void saveSoon(Callback<Stored> saved = {});
    /// Whether the inspection in progress may hold a change that no save has stored: one made since its last
    /// successful save copied it, or any while none has.
    bool hasUnsavedChanges() const;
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

    Stored saveChanges();
    Stored save(const Ref<Inspection>& inspection);
    void retryUnsaved();
    void resumeUnsaved();

    Timer m_timer;
    std::vector<Unsaved> m_unsaved;
    std::vector<Callback<Stored>> m_awaitingSave;
    bool m_isSaveDue = false;
    /// The inspection in progress once a save has stored it, and the epoch in which that save copied it.
    std::weak_ptr<const Inspection> m_saved;
    std::uint64_t m_savedEpoch = 0;
};

} // namespace vz
