/*
 * Supplies what the entry screens share: the inspection, its rating scales, the way to the notes
 * screen and the menu entries for getting a picture. The inspection is taken once, on
 * construction, and held from then on. A picture passes from the device through one common handler
 * to the caller's callback and then to storage.
 */
#include "features/inspection/services/EntryView.h"

#include "features/ratings/InspectionDetailNotesView.h"
#include "session/AppData.h"
#include "shell/pictures/FileSelectionUtil.h"
#include "store/InspectionDAO.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/theme/Texts.h"

namespace vz {

EntryView::EntryView() : m_inspection(AppData::getInstance().currentInspection())
{
    // Without a current inspection an empty one stands in, so derived views can use inspection()
    // without a null check.
    if (!m_inspection)
        m_inspection = make<Inspection>();
}

bool EntryView::offersPictures()
{
    return FileSelectionUtil::canTakePicture() || FileSelectionUtil::canBrowseCameraRoll();
}

RatingScale EntryView::scaleOf(const QString& customRatingTemplateID) const
{
    return RatingScale(m_inspection->customRatingTemplateMap().value(customRatingTemplateID));
}

void EntryView::editNotes(const ServiceBase& item, const Ref<InspectionDetail>& detail)
{
    // The last value tells the notes screen whether the entry is already among the item's
    // committed ones or still pending.
    push(routes::inspectionDetailNotes({detail->notes(), item.name(), detail, item.details().contains(detail)}));
}

std::vector<MenuEntry> EntryView::pictureSources(const std::function<void(const QString&)>& pictureArrived)
{
    const auto keep = [this, pictureArrived](const FileSelectionEvent& event) {
        if (const QString failure = FileSelectionUtil::failureText(event); !failure.isEmpty())
            showError(this, failure);
        if (!event.isComplete())
            return;
        // The caller's entry receives the path first, and the picture is then saved for the
        // inspection. An event that isn't complete reaches neither step.
        pictureArrived(event.url);
        InspectionDAO().saveInspectionPicture(*m_inspection, event.url);
    };
    const auto takePhoto = [this, keep] { FileSelectionUtil::takePicture(this, {this, keep}); };
    const auto chooseExisting = [this, keep] { FileSelectionUtil::browseCameraRoll(this, {this, keep}); };

    std::vector<MenuEntry> sources;
    if (FileSelectionUtil::canTakePicture())
        sources.push_back({Texts::get(u"air.prompt.TakePhoto"_s), {this, takePhoto}});
    if (FileSelectionUtil::canBrowseCameraRoll())
        sources.push_back({Texts::get(u"prompt.ChooseExisting"_s), {this, chooseExisting}});
    return sources;
}

} // namespace vz
