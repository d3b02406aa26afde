#include "session/Autosave.h"

#include "model/inspection/Inspection.h"
#include "platform/Workers.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/records/ChangeStamp.h"
#include "platform/records/DeepCopy.h"
#include "session/AppData.h"
#include "store/InspectionDAO.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

namespace vz {
namespace {

/// A copy with the pending entries committed, which leaves the original alone.
struct CommittedCopy {
    Ref<Inspection> inspection;
    /// The pictures of its committed entries, once its snapshot is made; empty when the store is to read them itself.
    std::function<QStringList()> pictures;
};

/// Only the services with something pending are the copy's own: the user waits for every save, and copying the others
/// would take longer than all the rest of it.
CommittedCopy committedCopy(const Ref<Inspection>& inspection)
{
    const auto isPending = [](const ServiceBase& item) { return item.currentDetail()->hasContent(); };
    // Read where they lie, without a reference taken to each of thousands.
    const auto itemsOf = [](const Service& service) {
        return std::views::transform(ValueTraits<RefList<TrackingItem>>::body(service.trackingItems())->items(),
                                     [](const Value& item) -> const TrackingItem& {
                                         return static_cast<const TrackingItem&>(**item.getIf<Ref<Record>>());
                                     });
    };
    QSet<const Record*> changing{inspection.get()};
    /// In the order of the list, and null where the copy has its own. The inspection holds them while it is saved.
    std::vector<const JobTemplateService*> shared;
    auto own = std::make_shared<std::vector<int>>(); ///< The places of the services that the copy has its own of.
    for (const auto& service : inspection->serviceList().all()) {
        // The lists of entries are made here if they are not yet, as the store would make them to read the pictures.
        service->details();
        bool isChanging = isPending(*service);
        for (const TrackingItem& item : itemsOf(*service)) {
            item.details();
            isChanging = isChanging || isPending(item);
        }
        if (!isChanging) {
            shared.push_back(service.get());
            continue;
        }
        // Its items are the copy's own too, so that they link to it; of their entries only those that the commit
        // changes, which are pending.
        own->push_back(int(shared.size()));
        shared.push_back(nullptr);
        const auto ownWhatChanges = [&](const ServiceBase& item) {
            changing << &item;
            if (isPending(item))
                changing << item.currentDetail().get();
        };
        ownWhatChanges(*service);
        for (const TrackingItem& item : itemsOf(*service))
            ownWhatChanges(item);
    }

    // Nothing changes the services that the copy shares until it is stored, and only the writing of its snapshot reads
    // them. So their pictures are read meanwhile on another thread: they lie all over the memory, and a thread that
    // reads them waits for most of the time it takes. Without an id the save waits for it, and the answers that
    // arrive meanwhile may change anything; then the store reads them itself.
    std::shared_ptr<WorkerResult<std::vector<QStringList>>> sharedPictures;
    if (!inspection->id().isNull()) {
        sharedPictures =
            std::make_shared<WorkerResult<std::vector<QStringList>>>(onWorker([shared = std::move(shared)] {
                std::vector<QStringList> pictures(shared.size());
                for (size_t index = 0; index < shared.size(); ++index) {
                    if (shared[index])
                        InspectionDAO::addPicturesOf(*shared[index], pictures[index]);
                }
                return pictures;
            }));
    }

    const auto copy = partialCopy(inspection, [&](const Record& record) {
                          return !changing.contains(&record);
                      }).to<Ref<Inspection>>();
    // Those that it shares have nothing to commit, and a walk through them all meets each one cold.
    copy->addDetailsAt(*own);
    if (!sharedPictures)
        return {copy, {}};

    // It is called while the save holds the copy, and holds no reference of its own, which the snapshot would count.
    return {copy, [copy = std::weak_ptr<const Inspection>(copy), own, sharedPictures] {
                QStringList pictures;
                const std::vector<QStringList> ofShared = sharedPictures->get();
                const auto& services =
                    ValueTraits<RefList<JobTemplateService>>::body(copy.lock()->serviceList())->items();
                auto nextOwn = own->begin();
                for (size_t index = 0; index < services.size(); ++index) {
                    if (nextOwn != own->end() && size_t(*nextOwn) == index) {
                        ++nextOwn;
                        InspectionDAO::addPicturesOf(
                            static_cast<const JobTemplateService&>(**services[index].getIf<Ref<Record>>()), pictures);
                    } else {
                        pictures += ofShared[index];
                    }
                }
                return pictures;
            }};
}

/// `copied` is called once the copy holds what the save will store, before anything else may change the inspection.
Stored saveCopyOf(const Ref<Inspection>& inspection, const std::function<void()>& copied = {})
{
    const InspectionDAO dao;
    // Without an answer it may be queued, and saving it would take it off the queue.
    const std::optional<bool> isFinishedOrDeleted = dao.isFinishedOrDeleted(*inspection);
    if (!isFinishedOrDeleted)
        return StorageFault::Unknown;
    if (*isFinishedOrDeleted)
        return Stored::done();
    const auto copy = committedCopy(inspection);
    copy.inspection->setCompletedDate(Clock::current().now());
    if (copied)
        copied();
    // Waiting for its id, this runs the answers of the store, which may change the inspection once more.
    return dao.saveInspection(copy.inspection, copy.pictures);
}

} // namespace

void Autosave::start()
{
    m_timer.startRepeating(interval, [this] { saveInspectionInProgress(); });
    connect(&Device::current(), &Device::deactivated, this, &Autosave::saveInspectionInProgress);
    connect(&Device::current(), &Device::aboutToQuit, this, &Autosave::saveInspectionInProgress);
    connect(&AppData::getInstance(), &AppData::currentUserChanged, this, &Autosave::retryUnsaved);
    connect(&AppData::getInstance(), &AppData::currentInspectionChanged, this, &Autosave::resumeUnsaved);
}

Stored Autosave::saveInspectionInProgress()
{
    retryUnsaved();
    const auto inspection = AppData::getInstance().currentInspection();
    if (!inspection)
        return Stored::done();
    emit aboutToSave();
    return save(inspection);
}

bool Autosave::hasUnsavedChanges() const
{
    const auto inspection = AppData::getInstance().currentInspection();
    return inspection && (m_saved.lock() != inspection || hasChangedSince(*inspection, m_savedEpoch));
}

void Autosave::saveSoon(Callback<Stored> saved)
{
    m_awaitingSave.push_back(std::move(saved));
    if (std::exchange(m_isSaveDue, true))
        return;
    callLater({this, [this] {
                   m_isSaveDue = false;
                   const auto awaiting = std::exchange(m_awaitingSave, {});
                   const Stored stored = saveChanges();
                   for (const auto& tell : awaiting)
                       tell(stored);
               }});
}

/// What saveSoon() does once its time has come.
Stored Autosave::saveChanges()
{
    const auto inspection = AppData::getInstance().currentInspection();
    if (!inspection)
        return saveInspectionInProgress();
    emit aboutToSave();
    retryUnsaved();
    if (!hasUnsavedChanges())
        return Stored::done();
    return save(inspection);
}

/// A change counts as saved only once a save that copied the inspection after it has reached the disk.
Stored Autosave::save(const Ref<Inspection>& inspection)
{
    std::optional<std::uint64_t> copiedIn;
    const Stored stored = saveCopyOf(inspection, [&] { copiedIn = ChangeStamp::startEpoch(); });
    if (!stored) {
        m_saved.reset();
    } else if (copiedIn) {
        m_saved = inspection;
        m_savedEpoch = *copiedIn;
    }
    return stored;
}

void Autosave::keepTrying(StorageFault fault)
{
    const auto inspection = AppData::getInstance().currentInspection();
    if (!inspection)
        return;
    const auto copy = deepCopy(inspection);
    copy->addDetails();
    m_unsaved.push_back({copy, inspection, fault});
}

std::optional<StorageFault> Autosave::stillTrying() const
{
    if (m_unsaved.empty())
        return {};
    return m_unsaved.back().fault;
}

void Autosave::retryUnsaved()
{
    for (Unsaved& unsaved : std::exchange(m_unsaved, {})) {
        if (const Stored stored = saveCopyOf(unsaved.copy); !stored) {
            unsaved.fault = stored.fault();
            m_unsaved.push_back(std::move(unsaved));
        }
    }
}

void Autosave::resumeUnsaved()
{
    const auto opened = AppData::getInstance().currentInspection();
    const auto isOpened = [&](const Unsaved& unsaved) {
        return opened && opened->id() == unsaved.original->id() && opened->UID() == unsaved.original->UID();
    };
    const auto newer = std::ranges::find_if(m_unsaved, isOpened);
    if (newer == m_unsaved.end())
        return;
    const auto inspection = newer->copy;
    inspection->setId(opened->id());
    m_unsaved.erase(newer);
    AppData::getInstance().setCurrentInspection(inspection);
}

} // namespace vz
