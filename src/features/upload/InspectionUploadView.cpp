/*
 * Drives the upload screen by signals: the manager asks or reports, showPanel() switches to the
 * matching panel, and the steps take in the progress from which the outcome, the error text and
 * the way back are worked out. activate() starts the upload, choose() answers a question, and
 * after a refusal saveLocally() or discard() settles what becomes of the inspection.
 */
#include "features/upload/InspectionUploadView.h"

#include "features/upload/UploadContent.h"
#include "features/upload/UploadMessages.h"
#include "model/Constants.h"
#include "model/locations/ServiceLocation.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {

void InspectionUploadView::initialize()
{
    using Manager = InspectionUploadManager;
    connect(&m_manager, &Manager::needsUnratedSSA, this, [this] { showPanel(Panel::UnratedSSA); });
    connect(&m_manager, &Manager::needsUnratedServices, this, [this] { showPanel(Panel::UnratedServices); });
    connect(&m_manager, &Manager::startingUpload, this, [this] { showPanel(Panel::Progress); });
    connect(&m_manager, &Manager::progressEvent, this, [this](UploadProgress progress) {
        // Some reports come without startingUpload(), such as the one for no current inspection,
        // so the panel is switched here too.
        showPanel(Panel::Progress);
        m_steps.take(progress);
    });
    connect(&m_steps, &UploadSteps::changed, this, &InspectionUploadView::outcomeChanged);
}

void InspectionUploadView::activate()
{
    // Once a panel is showing, a return to the view must not start the upload again.
    if (m_panel != Panel::None)
        return;
    const auto inspection = AppData::getInstance().currentInspection();
    // Has to come before the upload, which may already report while it is being started.
    m_steps.expectFiles(inspection && hasFilesToSend(*inspection));
    m_manager.uploadFinishedInspection(inspection);
}

void InspectionUploadView::choose(Choice choice, Panel panel)
{
    // A second tap on a panel that is sliding away must not answer the next question.
    if (panel != m_panel)
        return;
    // In the order of Choice, which serves as the index: Partial is 2 and gives
    // PARTIAL_INSPECTION.
    constexpr int ratings[] = {Constants::DEFAULT_RATING, Constants::NA_RATING, Constants::PARTIAL_INSPECTION};
    m_manager.setUnratedRating(ratings[int(choice)], panel == Panel::UnratedSSA);
}

void InspectionUploadView::saveLocally()
{
    // On failure the manager returns false without a report, so the view itself passes saveFailed
    // to the steps.
    if (m_manager.saveInspectionLocally())
        goToLocation();
    else
        m_steps.take(UploadProgress::saveFailed);
}

void InspectionUploadView::discard()
{
    const DialogText question{.icon = IconText::trash,
                              .title = Texts::get(u"air.prompt.DiscardRefusedInspection"_s),
                              .message = Texts::get(u"air.prompt.DiscardRefusedInspectionWarning"_s),
                              .okLabel = Texts::get(u"air.prompt.Discard"_s),
                              .warns = true};
    confirm(this, question, {this, [this] {
                                 m_manager.discardInspection();
                                 goToLocation();
                             }});
}

void InspectionUploadView::goToLocation()
{
    if (const auto location = AppData::getInstance().currentServiceLocation())
        app().goToServiceLocationDetailView(location->id(), true);
    else
        app().gotoHomeView(true);
}

void InspectionUploadView::goBack()
{
    // canGoBack() is asked first because resumeInspection() can store or close the inspection.
    // When that fails, its report brings up the progress panel and the view stays.
    if (!canGoBack() || !m_manager.resumeInspection())
        return;
    // Clears the answers so that the questions can come again; handleBackKey() keeps them.
    m_manager.resetUnratedRatings();
    pop();
}

void InspectionUploadView::handleBackKey()
{
    if (canGoBack() && m_manager.resumeInspection())
        pop();
}

InspectionUploadView::Outcome InspectionUploadView::outcome() const
{
    if (!m_steps.ending())
        return Outcome::Pending;
    switch (*m_steps.ending()) {
    case UploadProgress::uploadComplete:
        return Outcome::Complete;
    case UploadProgress::userPermissionsChangedNewUpload:
        return Outcome::Refused;
    case UploadProgress::saveFailed:
        return Outcome::NotStored;
    default:
        return Outcome::Error;
    }
}

QString InspectionUploadView::errorText() const
{
    // Past this check there is an ending to dereference.
    if (outcome() == Outcome::Pending || outcome() == Outcome::Complete)
        return {};
    const QString message = messageFor(*m_steps.ending(), m_manager.writeFault());
    return outcome() == Outcome::Refused ? message + Texts::get(u"air.prompt.WouldYouLikeToSaveLocally"_s) : message;
}

bool InspectionUploadView::canGoBack() const
{
    // Once the progress panel shows, only NotStored opens the way back; Complete, Error and
    // Refused do not.
    return m_panel != Panel::Progress || outcome() == Outcome::NotStored;
}

void InspectionUploadView::showPanel(Panel panel)
{
    m_panel = panel;
    emit panelChanged();
    // canGoBack depends on the panel too, but is announced through outcomeChanged.
    emit outcomeChanged();
}

} // namespace vz
