/*
 * Takes the inspection from the route, pins its two signature pictures and fills the tab
 * navigator, handing the summary tab the whole inspection and the other two the list they show.
 */
#include "features/reports/past/ViewOnlyInpectionNavigationView.h"

#include "features/questions/QuestionRoutes.h"
#include "features/reports/past/PastRoutes.h"
#include "ui/navigation/TabbedViewNavigator.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {

void ViewOnlyInpectionNavigationView::initialize()
{
    const auto inspection = viewData(routes::viewOnlyInspection);
    // The pins are members, so they last as long as this view does, whichever tab is open.
    m_signatures.emplace_back(inspection->clientSignaturePath());
    m_signatures.emplace_back(inspection->verivezevSignaturePath());

    // The name must match the navigator part of this view's layout.
    auto& tabs = part<TabbedViewNavigator>("tabbedViewNavigator");
    tabs.addTab({u"summaryTab"_s, Texts::get(u"prompt.Summary"_s), IconText::summary},
                routes::viewOnlySummary(inspection));
    tabs.addTab({u"servicesTab"_s, Texts::get(u"prompt.Services"_s), IconText::checkmark},
                routes::viewOnlyServices(inspection->details()));
    tabs.addTab({u"questionsTab"_s, Texts::get(u"air.prompt.Questions"_s), IconText::questionMark},
                routes::viewOnlyCustomQuestions(inspection->customQuestions()));
}

} // namespace vz
