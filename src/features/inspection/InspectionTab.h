#pragma once

#include "model/inspection/Inspection.h"
#include "ui/navigation/View.h"

namespace vz {

/// The first view of a tab. It holds on to its inspection, so it stays safe while it slides out after a clearing.
class InspectionTab : public vz::View {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit InspectionTab(QQuickItem* parent = nullptr);

    void goBack() override;

protected:
    Inspection& inspection() const { return *m_inspection; }

private:
    Ref<Inspection> m_inspection;
};

} // namespace vz
