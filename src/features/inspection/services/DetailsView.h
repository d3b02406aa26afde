#pragma once

#include "features/inspection/services/EntryView.h"
#include "ui/models/RowModel.h"

namespace vz {

namespace routes {
inline constexpr Route<Ref<ServiceBase>> details{"DetailsScreen"};
}

/// The committed entries of one service or tracking item, each of which can be changed or deleted.
class DetailsView : public vz::EntryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemName READ itemName NOTIFY loaded)
    Q_PROPERTY(vz::ListModel* details READ details CONSTANT)
public:
    DetailsView();

    QString itemName() const { return m_item ? m_item->name() : QString(); }
    ListModel* details() { return &m_details; }

    /// -1 takes the rating back.
    Q_INVOKABLE void rate(int row, int position);
    Q_INVOKABLE void openNotes(int row);
    Q_INVOKABLE void openPicture(int row, QQuickItem* cameraButton);
    Q_INVOKABLE void deleteDetail(int row);
    /// Drops the entries that were left without a rating, notes and a picture.
    void goBack() override;

signals:
    void loaded();

protected:
    void initialize() override;

private:
    Ref<ServiceBase> m_item;
    RatingScale m_scale;
    RowModel<Ref<InspectionDetail>> m_details;
};

} // namespace vz
