#pragma once

#include "features/inspection/services/EntryView.h"
#include "shell/Routes.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/models/RowModel.h"

namespace vz {

/// A list of services or of tracking items. Its rows edit their pending entries, which the inspection view commits.
class RatedItemsView : public vz::EntryView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use ServicesView or TrackingItemsView")
    Q_PROPERTY(vz::ListModel* items READ items CONSTANT)
    /// The names and values that describe the item last asked about.
    Q_PROPERTY(vz::ListModel* information READ information CONSTANT)
public:
    ListModel* items() { return &m_items; }
    ListModel* information() { return &m_information; }

    // Each first makes the row's item the current one of the inspection, which select() does alone.
    Q_INVOKABLE void select(int row)
    {
        if (m_items.holds(row))
            take(row);
    }
    /// -1 takes the rating back.
    Q_INVOKABLE void rate(int row, int position);
    Q_INVOKABLE void openNotes(int row);
    Q_INVOKABLE void openPicture(int row, QQuickItem* cameraButton);
    Q_INVOKABLE void openTrackingItems(int row);
    Q_INVOKABLE void openDetails(int row);
    Q_INVOKABLE void openReport(int row);
    Q_INVOKABLE void showInformation(int row);

    Q_INVOKABLE virtual void addDetails();

protected:
    explicit RatedItemsView(routes::AsYouGoSubject reportSubject);

    void activate() override;
    /// Carries the new pending rating of `item` over to the other level.
    virtual void linkRatings(const Ref<ServiceBase>& item) = 0;

    template <typename Item>
    void show(const RefList<Item>& items)
    {
        std::vector<Ref<ServiceBase>> rows;
        rows.reserve(items.size());
        for (Ref<Item> item : items)
            rows.push_back(std::move(item));
        m_items.setRows(std::move(rows));
    }

private:
    struct Fact {
        QString label;
        QString value;
    };

    Ref<ServiceBase> take(int row);

    const routes::AsYouGoSubject m_reportSubject;
    RowModel<Ref<ServiceBase>> m_items;
    RowModel<Fact> m_information{{"label", &Fact::label}, {"value", &Fact::value}};
    BusyWait m_reportWait;
};

} // namespace vz
