#pragma once

#include "store/pictures/PicturePin.h"
#include "ui/navigation/View.h"

#include <vector>

namespace vz {

/// A past inspection, read-only, in three tabs.
class ViewOnlyInpectionNavigationView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
protected:
    void initialize() override;

private:
    /// A list that arrives meanwhile may replace the stored signatures, and have these cleaned up.
    std::vector<PicturePin> m_signatures;
};

} // namespace vz
