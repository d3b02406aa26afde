#include "session/Autosave.h"

#include "model/inspection/Inspection.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/records/DeepCopy.h"
#include "session/AppData.h"
#include "store/InspectionDAO.h"

namespace vz {
namespace {

bool saveCopyOf(const Ref<Inspection>& inspection)
{
    const InspectionDAO dao;
    if (dao.isFinishedOrDeleted(*inspection))
        return true;
    const auto copy = deepCopy(inspection);
    copy->addDetails();
    copy->setCompletedDate(Clock::current().now());
    return dao.saveInspection(copy);
}

} // namespace

void Autosave::start()
{
    m_timer.startRepeating(interval, [this] { saveInspectionInProgress(); });
    connect(&Device::current(), &Device::deactivated, this, &Autosave::saveInspectionInProgress);
    connect(&Device::current(), &Device::aboutToQuit, this, &Autosave::saveInspectionInProgress);
    connect(&AppData::getInstance(), &AppData::currentUserChanged, this, &Autosave::retryUnsaved);
}

bool Autosave::saveInspectionInProgress()
{
    retryUnsaved();
    const auto inspection = AppData::getInstance().currentInspection();
    if (!inspection)
        return true;
    emit aboutToSave();
    return saveCopyOf(inspection);
}

void Autosave::keepTrying()
{
    if (const auto inspection = AppData::getInstance().currentInspection())
        m_unsaved.push_back(deepCopy(inspection));
}

void Autosave::retryUnsaved()
{
    const auto inProgress = AppData::getInstance().currentInspection();
    for (const auto& inspection : std::exchange(m_unsaved, {})) {
        const bool isReopened = inProgress && inProgress->UID() == inspection->UID();
        if (!isReopened && !saveCopyOf(inspection))
            m_unsaved.push_back(inspection);
    }
}

} // namespace vz
