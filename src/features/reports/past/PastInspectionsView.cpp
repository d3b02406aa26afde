/*
 * Lists a location's past inspections, first from the store and then from the server, and
 * downloads or opens the one tapped. A list request runs from getPastInspectionsWithSettings()
 * through takeList() to storeAndShow(), or ends in listFailed(). A tapped row that is not loaded
 * runs through download() and takeDetails() to finishDownload(). Both can be under way together
 * and a new list replaces the row objects, so callbacks find their row by ID through shown().
 */
#include "features/reports/past/PastInspectionsView.h"

#include "features/reports/ReportRoutes.h"
#include "features/reports/past/PastFacts.h"
#include "features/reports/past/PastRoutes.h"
#include "features/reports/settings/ScoreSettingsForm.h"
#include "model/locations/ServiceLocation.h"
#include "model/people/CurrentUser.h"
#include "model/reports/ReportSettings.h"
#include "session/AppData.h"
#include "store/InspectionDAO.h"
#include "store/pictures/PictureUtils.h"
#include "store/sql/Database.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/kit/lists/PullToRefreshList.h"
#include "ui/navigation/Stage.h"
#include "ui/theme/Texts.h"

#include <algorithm>

namespace vz {

namespace {

Ref<ReportSettings> storedSettings()
{
    return InspectionDAO().loadReportSettings(AppData::getInstance().currentUser()->personID());
}

/// Absent unless `value` is a list of nothing but such records.
template <typename R>
RefList<R> wholeListOf(const Value& value)
{
    const auto* entries = value.getIf<Ref<ValueList>>();
    if (!entries)
        return nullptr;
    // Fewer records than entries means that some entry was of another kind, so the whole list is
    // refused: 3 records from 4 entries give null.
    const int sent = (*entries)->size();
    const auto records = value.to<RefList<R>>();
    return records.size() == sent ? records : nullptr;
}

/// The same for a member that the server may leave out or leave blank.
template <typename R>
RefList<R> optionalListOf(const Value& member)
{
    // A blank member gives an empty list rather than a null one, so that takeDetails() can tell
    // "none sent" from a malformed answer.
    return member.isNull() || member == Value(u""_s) ? RefList<R>() : wholeListOf<R>(member);
}

/// The signatures of a completed inspection never change, and each would cost a file written anew at every answer.
void keepStoredSignatures(PastInspection& received, const PastInspection& shown)
{
    const auto isStored = [](const QString& path, const QByteArray& bytes) {
        return !bytes.isEmpty() && PictureUtils::isPictureInImagesDirectory(path);
    };
    // The shown path is reused only if the server sent the signature again and the path lies in
    // the images directory. The received bytes are then dropped, which leaves nothing to write.
    if (isStored(shown.clientSignaturePath(), received.clientSignature())) {
        received.setClientSignature({});
        received.setClientSignaturePath(shown.clientSignaturePath());
    }
    if (isStored(shown.verivezevSignaturePath(), received.verivezevSignature())) {
        received.setVerivezevSignature({});
        received.setVerivezevSignaturePath(shown.verivezevSignaturePath());
    }
}

} // namespace

PastInspectionsView::PastInspectionsView()
    : m_rows{{"text", [this](const auto& inspection) { return completionText(*inspection, !stage().isTablet()); }},
             {"message", [](const auto& inspection) { return verivezevName(*inspection); }},
             {"loaded", &PastInspection::loaded},
             {"loading", &PastInspection::loading}}
{}

void PastInspectionsView::select(int index)
{
    if (index < 0 || index >= m_rows.count())
        return;
    const auto inspection = m_rows.at(index);
    const auto stored = InspectionDAO().loadPastInspection(inspection->id());
    // The row claims to be loaded but the store no longer has it. This tap then only clears the
    // mark, and the next one downloads.
    const bool isGone = inspection->loaded() && !stored;
    inspection->setLoaded(stored && stored->loaded());
    if (inspection->loaded())
        push(routes::viewOnlyInspection(stored));
    else if (!isGone)
        download(*inspection);
}

void PastInspectionsView::initialize()
{
    m_settingsChanged = viewData(routes::pastInspections);
    if (const auto location = AppData::getInstance().currentServiceLocation())
        m_locationID = location->id();

    const auto stored = InspectionDAO().loadPastInspectionsByServiceLocationID(m_locationID);
    m_rows.follow(stored);
    m_offersMore = !stored.isEmpty();
    // The wait starts before the request, because an empty location fails at once and that failure
    // has to find the wait in order to end it.
    m_wait = BusyWait(this);
    getPastInspectionsWithSettings(Request::First);
}

void PastInspectionsView::remove()
{
    // Requests are cancelled here and not in deactivate(), which only ends the wait and lets them
    // run on.
    m_downloadRO.cancelAll();
    m_latestList.cancel();
}

void PastInspectionsView::getPastInspectionsWithSettings(Request request)
{
    const QString operation = u"getPastInspectionsV2"_s;
    // Withdraws both an unanswered list request and an answer still waiting to be stored, so only
    // the newest request can change the rows. Downloads of single inspections use another
    // operation and go on.
    m_downloadRO.cancel(operation);
    m_latestList.cancel();
    if (m_locationID.isEmpty())
        return listFailed(); // A download has withdrawn the location.
    setRequest(request);

    const auto settings = storedSettings();
    const auto [internal, external] = InspectionKinds::at(settings->pastInspectionType());
    m_downloadRO.call(operation,
                      {m_locationID, internal, external, settings->makePicturesAvailableOffline(), countToAskFor()},
                      {this, &PastInspectionsView::takeList}, {this, [this](const Fault&) { listFailed(); }});
}

int PastInspectionsView::countToAskFor() const
{
    // The rows on show were fetched under the old settings, so their number says nothing about the
    // new list, which starts with one page.
    if (m_settingsChanged)
        return PAGE_SIZE;
    // With 50 rows and more on offer, a refresh asks for 50 and loading more for 100. Once no more
    // is offered, a refresh of 12 rows still asks for 50, which leaves room for new inspections.
    const int count = m_offersMore ? m_rows.count() : std::max(m_rows.count(), PAGE_SIZE);
    return isLoadingMore() ? count + PAGE_SIZE : count;
}

void PastInspectionsView::takeList(const Value& answer)
{
    // Rows are matched by ID, so one entry without an ID spoils the whole answer. Nothing has been
    // stored by then, and the rows stay as they were.
    const auto received = wholeListOf<PastInspection>(answer);
    if (received.isNull() || received.find([](const auto& inspection) { return inspection->id().isEmpty(); }))
        return listFailed();
    // A download that is still being stored does not count as loaded yet, and its row would be stored as such.
    Database::current().sqlRunner().whenIdle(m_latestList.bind([this, received] { storeAndShow(received); }));
}

void PastInspectionsView::storeAndShow(const RefList<PastInspection>& received)
{
    const InspectionDAO dao;
    QStringList ids;
    for (const auto& inspection : received) {
        // The received object will replace the shown one, so the marks for loaded and loading are
        // carried over. After a change of settings the loaded mark is dropped, as the details were
        // fetched under the old ones.
        const auto before = shown(inspection->id());
        inspection->setServiceLocationID(m_locationID);
        inspection->setLoaded(before && before->loaded() && !m_settingsChanged);
        inspection->setLoading(before && before->loading());
        if (before)
            keepStoredSignatures(*inspection, *before);
        dao.savePastInspection(inspection);
        ids.append(inspection->id());
    }
    dao.removeOldPastInspections(m_locationID, ids.join(u','));
    dao.cleanUpDB();

    // Has to be worked out before the rows are replaced and the flag is cleared. If 60 rows are
    // shown, 110 are asked for and 60 come back, the end is reached; 75 would keep the offer open.
    const bool isAtEnd = isLoadingMore() && !m_settingsChanged && received.size() == m_rows.count();
    m_rows.follow(received);
    m_offersMore = !received.isEmpty() && !isAtEnd;
    // Cleared only once a list has been stored, so after a failure the next request still counts
    // the settings as changed.
    m_settingsChanged = false;
    m_isAnswered = true;
    // Comes last, because its listChanged() also announces m_offersMore and m_isAnswered.
    setRequest(Request::None);
}

void PastInspectionsView::listFailed()
{
    setRequest(Request::None);
    // A failure is reported only when the list is empty; otherwise the rows on show simply stay.
    if (m_rows.count() == 0)
        showError(this, Texts::get(u"air.error.ProblemLoadingPastInspections"_s));
}

void PastInspectionsView::setRequest(Request request)
{
    m_request = request;
    if (request == Request::None)
        m_wait.end();
    // The list's own indicator runs for a refresh alone; the first load and loading more are told
    // apart by QML properties that listChanged() updates.
    part<PullToRefreshList>("inspectionList").setLoading(request == Request::Refresh);
    emit listChanged();
}

void PastInspectionsView::download(PastInspection& inspection)
{
    // The callbacks keep a copy of the ID and not the inspection, whose row may be replaced by a
    // new list before the answer arrives.
    const QString id = inspection.id();
    inspection.setLoading(true);
    m_downloadRO.call(u"getInspectionDetailsAndQuestions"_s,
                      {AppData::getInstance().currentUser()->serviceProviderID(), id,
                       storedSettings()->makePicturesAvailableOffline()},
                      {this, [this, id](const Value& answer) { takeDetails(id, answer); }},
                      {this, [this, id](const Fault&) { finishDownload(id, false); }});
}

void PastInspectionsView::takeDetails(const QString& inspectionID, const Value& answer)
{
    const auto inspection = shown(inspectionID);
    // The row has left the list meanwhile, so its details are dropped without a message.
    if (!inspection)
        return;
    const auto details = optionalListOf<PastInspectionDetail>(answer[u"details"]);
    const auto questions = optionalListOf<DynamicInspectionTemplate>(answer[u"questions"]);
    // All checks come before the first setter, so a malformed answer leaves the inspection's
    // details untouched.
    if (!answer.getIf<Ref<Object>>() || details.isNull() || questions.isNull())
        return finishDownload(inspectionID, false);

    inspection->setDetails(details);
    inspection->setCustomQuestions(questions);
    // The row counts as loaded only after the store reports success, because select() opens what
    // it reads from the store.
    InspectionDAO().savePastInspection(inspection, true,
                                       {this, [this, inspectionID] { finishDownload(inspectionID, true); }},
                                       {this, [this, inspectionID] { finishDownload(inspectionID, false); }});
}

void PastInspectionsView::finishDownload(const QString& inspectionID, bool isStored)
{
    if (const auto inspection = shown(inspectionID)) {
        // A failed download keeps an earlier loaded mark, since the older copy was loaded before.
        inspection->setLoaded(isStored || inspection->loaded());
        inspection->setLoading(false);
    }
    if (!isStored) {
        m_wait.end();
        showError(this, Texts::get(u"air.error.ProblemDownloadingInspection"_s));
    }
}

Ref<PastInspection> PastInspectionsView::shown(const QString& inspectionID) const
{
    // Gives null when no row has this ID, which callers have to check.
    const auto found = std::ranges::find(m_rows.rows(), inspectionID, &PastInspection::id);
    return found == m_rows.rows().end() ? nullptr : *found;
}

} // namespace vz
