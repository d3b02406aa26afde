#pragma once

#include "features/inspection/services/RatedItemsView.h"

namespace vz {

namespace routes {
inline constexpr Route<Ref<JobTemplateService>> trackingItems{"TrackingItemsScreen"};
}

/// Rates the tracking items of one service, at the place that the services' filter has set.
class TrackingItemsView : public vz::RatedItemsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString serviceName READ serviceName NOTIFY loaded)
public:
    TrackingItemsView() : RatedItemsView(routes::AsYouGoSubject::TrackingItem) {}

    QString serviceName() const { return m_service ? m_service->name() : QString(); }

signals:
    void loaded();

protected:
    void initialize() override;
    void linkRatings(const Ref<ServiceBase>& item) override;

private:
    Ref<JobTemplateService> m_service;
};

} // namespace vz
