#include "features/inspection/Endings.h"

#include "features/upload/MobileData.h"
#include "model/inspection/Inspection.h"
#include "session/AppData.h"
#include "shell/Routes.h"
#include "store/InspectionDAO.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"
#include "ui/navigation/View.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {

bool completeInspection(View& view)
{
    finishTyping(view.stage());
    if (!AppData::getInstance().hasAllRequiredCustomQuestions()) {
        showMessage(&view, {.icon = IconText::alert,
                            .title = Texts::get(u"air.inspection.AnswersMissing"_s),
                            .message = Texts::get(u"air.prompt.requiredQuestions"_s)});
        return false;
    }
    confirmMobileData(&view, {&view, [&view] { view.push(routes::inspectionUpload()); }});
    return true;
}

void discardInspection(View& view)
{
    AppData& appData = AppData::getInstance();
    if (const auto inspection = appData.currentInspection())
        InspectionDAO().deleteSavedInspection(*inspection);
    appData.clearInspection();
    view.pop();
}

} // namespace vz
