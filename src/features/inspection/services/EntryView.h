#pragma once

#include "features/ratings/RatingScale.h"
#include "model/inspection/Inspection.h"
#include "ui/kit/menus/Menu.h"
#include "ui/navigation/View.h"

namespace vz {

/// The base of the screens that edit rating entries of the inspection in progress.
class EntryView : public vz::View {
    Q_OBJECT
    QML_ANONYMOUS
public:
    EntryView();

protected:
    /// Whether the device has a camera or a photo library.
    static bool offersPictures();

    /// Never null, and still valid, though emptied, once the inspection has ended.
    const Ref<Inspection>& inspection() const { return m_inspection; }
    RatingScale scaleOf(const QString& customRatingTemplateID) const;

    void editNotes(const ServiceBase& item, const Ref<InspectionDetail>& detail);
    /// The ways in which this device gets a picture. Each keeps the picture for the inspection and passes on its path.
    std::vector<MenuEntry> pictureSources(const std::function<void(const QString&)>& pictureArrived);

private:
    Ref<Inspection> m_inspection;
};

} // namespace vz
