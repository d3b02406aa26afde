/*
 * Drives the application through weighted random steps against a test server and fails when a
 * stored inspection vanishes, a busy dialog stays open or the server rejects a request. One round
 * of the loop picks a step that fits the current screen, takes it, waits for the traffic to settle
 * and then compares the store with how it stood after the step before. Steps that may remove an
 * inspection must record a licence before they act, because the comparison at the end of the step
 * uses the licences up. Random choices come from one seeded dice, so the number and order of draws
 * decide whether a seed replays the same walk.
 */
#include "Walk.h"
#include "model/inspection/Inspection.h"
#include "model/people/CurrentUser.h"
#include "platform/http/HttpClient.h"
#include "store/InspectionDAO.h"
#include "store/ServiceLocationDAO.h"
#include "store/inspections/Snapshot.h"
#include "support/app/AppFixture.h"
#include "support/ui/ItemSearch.h"
#include "ui/kit/dialogs/LoadingDialog.h"
#include "ui/navigation/TabbedViewNavigator.h"
#include "ui/navigation/View.h"
#include "ui/navigation/ViewNavigator.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTimer>

#include <csignal>
#include <deque>
#include <iostream>
#include <map>
#include <vector>

// Weak, so the program links without a sanitizer runtime too. The address is then null and has to
// be tested before the call.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace vz::test {
namespace {

using namespace std::chrono;
using dev::Mishap;

// Besides being signed in at random, these are the accounts whose stored inspections are checked.
// An account left out here would have its losses go unnoticed.
const std::array accounts{&demo::manager, &demo::field, &demo::dispatch, &demo::client, &demo::requester};

/// A busy dialog that stays open this long while the clock moves has lost its end.
constexpr auto busyBound = 5min;
/// The last steps shown when the walk fails.
constexpr int recentStepCount = 25;

// Kept outside the fixture because the sanitizer's death callback takes no argument through which
// it could reach a Soak object.
std::deque<std::string> recentSteps;

void printRecentSteps()
{
    std::cerr << "The last steps:\n";
    for (const std::string& step : recentSteps)
        std::cerr << "  " << step << '\n';
    std::cerr << std::flush;
}

// Builds a label such as `Button okButton "OK"`: class, object name, then the text property or,
// when that is empty, the drawn text, cut to 40 characters.
QString describe(const QQuickItem& item)
{
    QString label = item.objectName();
    if (const QString text = item.property("text").toString(); !text.isEmpty())
        label += u" \"%1\""_s.arg(text.left(40));
    else if (const QString drawn = drawnText(item); !drawn.isEmpty())
        label += u" \"%1\""_s.arg(drawn.left(40));
    return u"%1%2"_s.arg(QString::fromLatin1(item.metaObject()->className()),
                         label.isEmpty() ? QString() : u" "_s + label);
}

// Climbs past classes generated for QML, whose names contain "_QML", to the nearest other class
// and drops its namespace: "vz::InspectionView" gives "InspectionView". isShowing() compares with
// these short names.
QString className(const QObject& object)
{
    const QMetaObject* type = object.metaObject();
    while (QByteArrayView(type->className()).contains("_QML") && type->superClass())
        type = type->superClass();
    return QString::fromLatin1(type->className()).section(u"::"_s, -1);
}

bool isInWindow(const QQuickItem& item)
{
    // A middle on the right or bottom edge is a pixel outside.
    const QPointF middle = item.mapToScene({item.width() / 2, item.height() / 2});
    return middle.x() >= 0 && middle.y() >= 0 && middle.x() < item.window()->width()
           && middle.y() < item.window()->height();
}

/// Walks the application at random: taps, drags, typing, back keys, rotations, notifications, restarts and a server
/// that delays, drops and garbles answers. After each step it checks that nothing has gone wrong.
class Soak : public AppFixture {
protected:
    // The plan is read from the environment twice because the base class needs the form factor
    // before m_plan exists.
    Soak()
        : AppFixture(WalkPlan::fromEnvironment().formFactor), m_plan(WalkPlan::fromEnvironment()), m_dice(m_plan.seed)
    {
        ui.usePointer(UiDriver::Pointer::Mouse);
    }

    void walk();

private:
    /// One kind of step, and how often it is taken where it fits. `fits` null means everywhere.
    struct Step {
        // A share relative to the other steps that fit at the moment, not a percentage.
        int weight;
        void (Soak::*take)();
        bool (Soak::*fits)() const = nullptr;
    };
    static const std::vector<Step> steps;

    void takeStep();
    void note(const QString& step);

    // The steps of a hand that does anything.
    void tapSomething();
    void dragAList();
    void typeSomething();
    void signInAtRandom();
    void pressBack();
    void letTimePass();
    void rotate();
    void notify();
    void restartApp();
    void arrangeMishap();
    void switchConnection();

    // The steps of someone at work on inspections.
    void startAnInspection();
    void moveOnFromTheStartFilter();
    void rateSomething();
    void saveTheInspection();
    void completeTheInspection();
    void goOnWithTheUpload();
    void reopenASavedInspection();
    void uploadTheQueue();
    bool goToTheLocations();
    bool goToTheStoredInspections();

    // Where a step fits.
    bool isSignedOut() const;
    bool isSignedOutOffline() const;
    bool mayInspect() const;
    bool hasQueue() const;
    bool isOnStartFilter() const;
    bool isInspecting() const;
    bool isUploading() const;
    bool isShowing(QStringView view) const;

    // What holds after every step.
    void check();
    void checkInspectionsKept();
    void checkBusyDialog();
    /// The UIDs of the inspections listed in the store. A listed one whose snapshot cannot be read is a failure.
    QSet<QString> storedInspectionUIDs(QSet<QString>* queued = nullptr);
    void license(const Ref<Inspection>& inspection);
    void licenseCurrentInspection() { license(AppData::getInstance().currentInspection()); }
    QString uidOfRow(const QQuickItem& item) const;

    void waitForQuiet();
    QString screenName() const;
    QList<QQuickItem*> reachable(const std::function<bool(const QQuickItem&)>& kind);
    QList<QQuickItem*> reachable(const QStringList& names);
    bool isShownText(const char* key);

    // Must stay declared before m_dice, which is seeded from it during construction.
    WalkPlan m_plan;
    Dice m_dice;
    int m_step = 0;
    // How many steps ended on each screen path, printed as the walk's coverage.
    std::map<QString, int> m_screens;
    // The UIDs found in the store after the previous step, against which the next check looks for
    // losses.
    QSet<QString> m_stored;
    /// Inspections that may disappear in this step only: the user confirmed their delete or abandoned them.
    QSet<QString> m_licences;
    /// The row whose delete button was tapped last, so that confirming that delete licenses its loss.
    QString m_rowToDelete;
    QSet<QString> m_everSaved;
    QSet<QString> m_everQueued;
    // The clock's uptime when the dialog was first seen busy with no request held by the server.
    // Empty while there is nothing to time.
    std::optional<milliseconds> m_busySince;
    // The walk's own record of the connection, flipped in switchConnection() alone.
    bool m_online = true;
    // Ends the walk once it is not empty. It holds one text, so a later check in the same step
    // replaces an earlier one's.
    QString m_failure;
};

void Soak::walk()
{
    // Measures real time, unlike the clock that letTimePass() moves, so a walk limited by duration
    // may simulate far more time than it takes.
    QElapsedTimer elapsed;
    elapsed.start();
    std::cout << "Soak: seed " << m_plan.seed << " on a " << qPrintable(m_plan.deviceName) << std::endl;
    // The baseline for the first step. Without it, a loss in that step would have nothing to be
    // compared with.
    m_stored = storedInspectionUIDs();
    while (m_step < m_plan.steps
           && (m_plan.duration == 0s || elapsed.elapsed() < duration_cast<milliseconds>(m_plan.duration).count())) {
        ++m_step;
        takeStep();
        // HasFailure() also catches what GoogleTest recorded outside m_failure, so the walk stops
        // at the step where either kind of failure appeared.
        if (!m_failure.isEmpty() || HasFailure())
            break;
    }

    std::cout << "Steps: " << m_step << " in " << elapsed.elapsed() / 1000 << " s\nScreens reached:\n";
    for (const auto& [screen, count] : m_screens)
        std::cout << "  " << qPrintable(screen) << ' ' << count << '\n';
    // Collected as a set, so an inspection that reached the server twice counts once.
    QSet<QString> uploaded;
    for (const dev::UploadedInspection& inspection : server.world().inspections)
        uploaded.insert(inspection.uid);
    std::cout << "Inspections saved: " << m_everSaved.size() << ", queued: " << m_everQueued.size()
              << ", uploaded: " << uploaded.size() << std::endl;
    if (!m_failure.isEmpty() || HasFailure()) {
        printRecentSteps();
        ADD_FAILURE() << "Step " << m_step << ": " << qPrintable(m_failure.isEmpty() ? u"see above"_s : m_failure)
                      << "\nReplay: " << qPrintable(m_plan.replayCommand(m_step));
    }
}

// Steps call this before they act, as a rule, so that a step that throws or crashes is already in
// the log. The screen in brackets is therefore the one the step started from.
void Soak::note(const QString& step)
{
    // The screen and the step go in through one arg() call, so a percent sign followed by a digit
    // in a label is not taken for a placeholder.
    recentSteps.push_back(u"%1 [%2] %3"_s.arg(m_step).arg(screenName(), step).toStdString());
    if (m_plan.traces)
        std::cout << recentSteps.back() << std::endl;
    if (recentSteps.size() > recentStepCount)
        recentSteps.pop_front();
}

// Steps without a condition weigh 70 together. A step listed twice adds its weights up: uploading
// weighs 2, or 12 when there is a queue. Reordering the rows or changing a weight changes which
// step a given roll selects, so old seeds then walk differently.
const std::vector<Soak::Step> Soak::steps{
    {30, &Soak::signInAtRandom, &Soak::isSignedOut},
    {15, &Soak::tapSomething},
    {8, &Soak::dragAList},
    {7, &Soak::typeSomething},
    {8, &Soak::pressBack},
    {14, &Soak::letTimePass},
    {3, &Soak::rotate},
    {3, &Soak::notify},
    {2, &Soak::restartApp},
    {7, &Soak::arrangeMishap},
    {3, &Soak::switchConnection},
    {8, &Soak::startAnInspection, &Soak::mayInspect},
    {4, &Soak::reopenASavedInspection, &Soak::mayInspect},
    {2, &Soak::uploadTheQueue, &Soak::mayInspect},
    {10, &Soak::uploadTheQueue, &Soak::hasQueue},
    {10, &Soak::switchConnection, &Soak::isSignedOutOffline}, // Who cannot sign in offline finds a connection.
    {20, &Soak::moveOnFromTheStartFilter, &Soak::isOnStartFilter},
    {25, &Soak::rateSomething, &Soak::isInspecting},
    {4, &Soak::saveTheInspection, &Soak::isInspecting},
    {6, &Soak::completeTheInspection, &Soak::isInspecting},
    {30, &Soak::goOnWithTheUpload, &Soak::isUploading},
};

// Draws one step in proportion to the weights of those that fit now. The unconditional steps
// always fit, so the list is never empty and the total is never zero, as front() and below()
// require.
void Soak::takeStep()
{
    std::vector<const Step*> fitting;
    int total = 0;
    for (const Step& step : steps) {
        if (!step.fits || (this->*step.fits)()) {
            fitting.push_back(&step);
            total += step.weight;
        }
    }
    // Signed out and online, the total is 100. A roll of 37 falls to 7 after the sign-in's 30 and
    // to -8 after the tap's 15, so the tap is taken; rolls 30 to 44 all lead there.
    int roll = m_dice.below(total);
    const Step* chosen = fitting.front();
    for (const Step* step : fitting) {
        chosen = step;
        if ((roll -= step->weight) < 0)
            break;
    }
    // A DriverError means that the step could not be carried out on this screen, which a random
    // walk must expect: it is noted and the checks still run. Any other standard exception ends
    // the walk at once, without them.
    try {
        (this->*chosen->take)();
    } catch (const DriverError& error) {
        note(u"  (not done: %1)"_s.arg(QString::fromStdString(error.what()).left(160)));
    } catch (const std::exception& error) {
        m_failure = u"Thrown: %1"_s.arg(QString::fromStdString(error.what()));
        return;
    }
    // The check must come after the wait, since answers and writes still under way could make the
    // store look wrong.
    waitForQuiet();
    ++m_screens[screenName()];
    check();
}

void Soak::tapSomething()
{
    const auto items = reachable([](const QQuickItem& item) {
        return item.inherits("QQuickAbstractButton") || item.inherits("QQuickMouseArea");
    });
    if (items.isEmpty())
        return note(u"nothing to tap"_s);
    QQuickItem& item = *m_dice.pick(items);
    note(u"tap %1"_s.arg(describe(item)));
    // A tap anywhere inside a row remembers that row. The confirmation comes in a later step, when
    // the tapped item is a dialog button that no longer leads to a row.
    if (const QString row = uidOfRow(item); !row.isEmpty())
        m_rowToDelete = row;
    const QString name = item.objectName();
    // The licence is taken before the tap, while the current inspection and the prompt's text can
    // still be read. On the start filter, going back abandons the inspection just begun.
    if (name == u"confirmDeleteButton" || (name == u"backButton" && isOnStartFilter()))
        licenseCurrentInspection();
    else if (name == u"okButton" && isShownText("air.prompt.DiscardRefusedInspection"))
        licenseCurrentInspection();
    else if (name == u"okButton" && isShownText("air.prompt.DeleteStoredInspection") && !m_rowToDelete.isEmpty())
        m_licences.insert(m_rowToDelete);
    ui.tapAt(item.mapToScene({item.width() / 2, item.height() / 2}));
}

void Soak::dragAList()
{
    const auto lists = reachable([](const QQuickItem& item) { return item.inherits("QQuickFlickable"); });
    if (lists.isEmpty())
        return note(u"nothing to drag"_s);
    QQuickItem& list = *m_dice.pick(lists);
    // One drag in five also moves sideways; the others are purely vertical.
    const QPointF distance(m_dice.chance(0.2) ? m_dice.between(-250, 250) : 0, m_dice.between(-500, 500));
    note(u"drag %1 by %2, %3"_s.arg(describe(list)).arg(distance.x()).arg(distance.y()));
    const QPointF start = list.mapToScene({list.width() / 2, list.height() / 2});
    // One pixel less than the window, because a point at the full width or height lies outside. In
    // a window 800 high, a drag from 400 by 500 ends at 799.
    const QSizeF window = ui.stage().size() - QSize(1, 1);
    ui.press(start);
    ui.moveTo({std::clamp(start.x() + distance.x(), 0.0, window.width()),
               std::clamp(start.y() + distance.y(), 0.0, window.height())});
    ui.release();
}

void Soak::typeSomething()
{
    const auto fields = reachable([](const QQuickItem& item) {
        return (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"))
               && !item.property("readOnly").toBool();
    });
    if (fields.isEmpty())
        return note(u"nothing to type into"_s);
    static const QStringList words{
        u"12"_s,          u"Lobby"_s, u"ok"_s,     u"Ünïcödé ✓"_s, u"a\nb"_s, u"   "_s, u"0000000000000000000000"_s,
        u"<b>bold</b>"_s, u"-1.5"_s,  u"manager"_s};
    QString text = m_dice.pick(words);
    if (m_dice.chance(0.3))
        text += u'\n';
    QQuickItem& field = *m_dice.pick(fields);
    // Only the note is escaped. The field receives the markup as it stands.
    note(u"type %1 into %2"_s.arg(text.toHtmlEscaped(), describe(field)));
    ui.type(field, text);
}

void Soak::signInAtRandom()
{
    // Most sign-ins are of the accounts that inspect, so that inspections are saved and uploaded in every walk.
    static const std::array inspectors{&demo::manager, &demo::field};
    // Inspectors also turn up in the second draw, as two of the five accounts, so they make up 0.6
    // + 0.4 * 2/5 = 76 % of the picks.
    const demo::User& user = m_dice.chance(0.6) ? *m_dice.pick(inspectors) : *m_dice.pick(accounts);
    note(u"sign in as %1"_s.arg(user.userName));
    // Without a reachable name field this step only goes back once. The sign-in itself is left to
    // a later roll.
    if (reachable(QStringList{u"userNameInput"_s}).isEmpty())
        return ui.back(); // Out of the dialog or the screen in the way.
    ui.type("userNameInput", user.userName);
    ui.type("passwordInput", demo::password + u'\n');
}

void Soak::pressBack()
{
    note(u"back"_s);
    // The same licence as for a tap on the back button of the start filter, and again taken before
    // the view is left.
    if (isOnStartFilter())
        licenseCurrentInspection();
    ui.back();
}

void Soak::letTimePass()
{
    // One wait in ten lasts 3 to 12 minutes, which can exceed busyBound in a single step, so a
    // dialog that never closes is found. The others last 0.1 to 90 seconds.
    const milliseconds duration =
        m_dice.chance(0.1) ? milliseconds(m_dice.between(3, 12) * 60'000) : milliseconds(m_dice.between(100, 90'000));
    note(u"wait %1 s"_s.arg(duration.count() / 1000.0));
    ui.advance(duration);
}

void Soak::rotate()
{
    // On a phone the weight of rotating thus goes to waiting, 17 in all instead of 14.
    if (m_plan.formFactor == FormFactor::Phone)
        return letTimePass(); // The phone is held upright.
    note(u"rotate"_s);
    ui.rotate();
}

void Soak::notify()
{
    const auto user = AppData::getInstance().currentUser();
    const QStringList workOrders = server.world().workOrders.keys();
    if (!user || workOrders.isEmpty())
        return pressBack();
    const QString workOrder = m_dice.pick(workOrders);
    // Sent before the note, which reports the number of devices reached.
    const int devices = server.world().push.sendWorkOrder(user->personID(), workOrder, u"Leak in the lobby"_s);
    note(u"notify work order %1 to %2 devices"_s.arg(workOrder).arg(devices));
}

void Soak::restartApp()
{
    const bool kill = m_dice.chance(0.4);
    note(kill ? u"kill and restart"_s : u"restart"_s);
    if (kill)
        killAndRestart();
    else
        restart();
}

void Soak::arrangeMishap()
{
    QStringList names;
    for (const dev::Request& request : server.requests())
        names.append(request.name);
    // Together with the sorting, this makes the choice depend on which requests were made and not
    // on their order or number, so the pick below repeats from the seed.
    names.removeDuplicates();
    names.sort(); // Requests that go out together arrive in any order.
    // An empty name arranges the mishap for all requests. It is also the only choice before the
    // first request has been heard.
    if (names.isEmpty() || m_dice.chance(0.1)) {
        names = {QString()};
    }
    static const std::array kinds{Mishap::Delay, Mishap::Drop, Mishap::Fault, Mishap::HttpError, Mishap::Garble};
    // All values are drawn whatever the kind, even a delay for a dropped answer, so each mishap
    // uses the dice in the same order.
    Mishap mishap{.kind = m_dice.pick(kinds),
                  .afterActing = m_dice.chance(0.5),
                  .skip = m_dice.below(3),
                  .times = m_dice.between(1, 3),
                  .delay = milliseconds(m_dice.between(500, 45'000))};
    const QString name = m_dice.pick(names);
    // Indexed by the mishap's kind, so the entries must follow the order of that enumeration.
    // Holding and substituting are named here but never drawn by this walk.
    static const char* const kindNames[] = {"hold", "delay", "drop", "fault", "HTTP error", "garble", "substitute"};
    note(u"arrange %1 of %2%3"_s.arg(QString::fromLatin1(kindNames[mishap.kind]), name.isEmpty() ? u"all"_s : name,
                                     mishap.afterActing ? u" after acting"_s : QString()));
    server.arrange(name, mishap);
}

void Soak::switchConnection()
{
    // Noted before the flag flips, since the flag tells which way the switch goes.
    note(m_online ? u"go offline"_s : u"go online"_s);
    if (m_online)
        goOffline();
    else
        goOnline();
    m_online = !m_online;
}

void Soak::startAnInspection()
{
    // The user is not null here: mayInspect() guards this step in the table.
    const auto user = AppData::getInstance().currentUser();
    const auto locations = ServiceLocationDAO().loadServiceLocationList(user->personID());
    if (locations.isEmpty()) {
        note(u"no location to start at"_s);
        goToTheLocations();
        return;
    }
    const auto location = locations.at(m_dice.below(locations.size()));
    note(u"start an inspection at %1"_s.arg(location->name()));
    // The way there may take several steps, as goToTheLocations() makes one move per call. A later
    // roll goes on from the screen reached now.
    if (!goToTheLocations())
        return;
    openLocation({location->id(), location->name()});
    ui.tap("inspectionBtn");
}

void Soak::moveOnFromTheStartFilter()
{
    const auto choices = reachable(QStringList{u"nextButton"_s, u"skipLink"_s});
    if (choices.isEmpty())
        return tapSomething();
    QQuickItem& choice = *m_dice.pick(choices);
    note(u"go on from the start filter with %1"_s.arg(describe(choice)));
    ui.tap(choice);
}

void Soak::rateSomething()
{
    const auto ratings = reachable(QStringList{u"ratingButton"_s, u"ratingDropDown"_s});
    if (ratings.isEmpty()) {
        // Ratings may sit behind a tab that is not open. This step then only opens the tab, and a
        // later one rates.
        const auto tabs = reachable(QStringList{u"servicesTab"_s, u"questionsTab"_s});
        if (tabs.isEmpty())
            return tapSomething();
        note(u"rate: open %1"_s.arg(describe(*tabs.first())));
        return ui.tap(*tabs.first());
    }
    QQuickItem& rating = *m_dice.pick(ratings);
    note(u"rate with %1"_s.arg(describe(rating)));
    ui.tap(rating);
}

void Soak::saveTheInspection()
{
    note(u"save the inspection"_s);
    // Going back is what brings up the choice to save, so it is skipped when the button is already
    // shown.
    if (!ui.shows("saveUnfinishedButton"))
        ui.back();
    ui.tap("saveUnfinishedButton");
}

void Soak::completeTheInspection()
{
    // The tab bar may have scrolled the sign-off tab out of the window.
    if (const auto signoff = reachable(QStringList{u"signoffTab"_s}); !signoff.isEmpty() && m_dice.chance(0.5)) {
        note(u"complete the inspection from the sign-off"_s);
        ui.tap(*signoff.first());
        ui.tap("saveAndCompleteButton");
    } else {
        note(u"complete the inspection"_s);
        if (!ui.shows("saveForUploadButton"))
            ui.back();
        ui.tap("saveForUploadButton");
    }
}

void Soak::goOnWithTheUpload()
{
    const auto choices = reachable(QStringList{u"defaultRatingButton"_s, u"notApplicableButton"_s, u"partialButton"_s,
                                               u"saveLocallyButton"_s, u"returnButton"_s, u"locationButton"_s,
                                               u"completionHomeButton"_s});
    // With no choice on offer the upload may still be running, and it needs the clock to move.
    if (choices.isEmpty())
        return letTimePass();
    QQuickItem& choice = *m_dice.pick(choices);
    note(u"go on with the upload: %1"_s.arg(describe(choice)));
    ui.tap(choice);
}

void Soak::reopenASavedInspection()
{
    note(u"reopen a saved inspection"_s);
    if (!goToTheStoredInspections())
        return;
    // Uses findItems() and not reachable(), so no test is made here of whether a row lies within
    // the window or is covered.
    const auto rows = findItems(ui.find("savedList"), [](const QQuickItem& item) {
        return item.objectName() == u"inspectionRow" && isShown(item);
    });
    if (rows.isEmpty())
        return note(u"  (none is saved)"_s);
    QQuickItem& row = *m_dice.pick(rows);
    note(u"  open %1"_s.arg(describe(row)));
    ui.tap(row);
}

void Soak::uploadTheQueue()
{
    note(u"upload the queue"_s);
    if (goToTheStoredInspections())
        ui.tap("uploadButton");
}

/// On the way to the list of locations: there from the home view, or one step back. Returns whether it is there.
bool Soak::goToTheLocations()
{
    if (ui.shows("slBtn"))
        return true;
    // Makes at most one move: the home view's button, the route for this form factor, or one step
    // back. The caller gets false if that was not enough.
    if (ui.shows("locations"))
        ui.tap("locations");
    else if (app().isShowing(routes::dashboard))
        open(app().isTablet() ? routes::serviceLocations() : routes::serviceLocationList());
    else
        ui.back();
    waitForQuiet();
    return ui.shows("slBtn");
}

bool Soak::goToTheStoredInspections()
{
    if (!goToTheLocations())
        return false;
    ui.tap("savedBtn");
    return true;
}

bool Soak::isSignedOut() const
{
    return !app().isLoggedIn();
}

bool Soak::isSignedOutOffline() const
{
    return !m_online && isSignedOut();
}

bool Soak::hasQueue() const
{
    const auto user = AppData::getInstance().currentUser();
    // mayInspect() has to come first, as it ensures that there is a user to ask the store about.
    return mayInspect() && !InspectionDAO().loadFinishedInspectionList(user->personID()).isEmpty();
}

bool Soak::mayInspect() const
{
    // Names the same two accounts as signInAtRandom() favours; the two places must agree. The
    // views in the middle of an inspection are excluded, so no second one is begun on top of it.
    const auto user = AppData::getInstance().currentUser();
    return app().isLoggedIn() && user
           && (user->personID() == demo::manager.personID || user->personID() == demo::field.personID)
           && !isOnStartFilter() && !isInspecting() && !isUploading();
}

bool Soak::isOnStartFilter() const
{
    return isShowing(u"StartInspectionFilterView");
}

bool Soak::isInspecting() const
{
    // Names are compared whole, so the upload view alone would not match. The second test matters
    // when both views are in the path.
    return isShowing(u"InspectionView") && !isShowing(u"InspectionUploadView");
}

bool Soak::isUploading() const
{
    return isShowing(u"InspectionUploadView");
}

bool Soak::isShowing(QStringView view) const
{
    return screenName().split(u" > "_s).contains(view);
}

void Soak::check()
{
    if (!server.takeRejections().isEmpty())
        m_failure = u"The server was sent what no correct client sends"_s;
    checkInspectionsKept();
    checkBusyDialog();
    // Cleared after each check, so a licence never excuses a loss in a later step.
    m_licences.clear();
}

// An inspection may leave the store only if the server has it or the user gave it up. With A, B
// and C stored before and only A now, the check passes if B was uploaded and C was licensed;
// without C's licence it fails.
void Soak::checkInspectionsKept()
{
    QSet<QString> queued;
    const QSet<QString> stored = storedInspectionUIDs(&queued);
    // What is stored but not queued is an unfinished inspection. Both totals only grow and serve
    // the summary.
    m_everSaved += stored - queued;
    m_everQueued += queued;
    QSet<QString> uploaded;
    for (const dev::UploadedInspection& inspection : server.world().inspections)
        uploaded.insert(inspection.uid);
    for (const QString& uid : m_stored - stored) {
        if (!uploaded.contains(uid) && !m_licences.contains(uid))
            m_failure = u"The stored inspection %1 is gone, neither uploaded nor deleted by the user"_s.arg(uid);
    }
    m_stored = stored;
}

void Soak::checkBusyDialog()
{
    const View* view = app().navigator().activeView();
    const bool busy = view && LoadingDialog::of(view).isOpen();
    // While the server holds requests back the dialog has a reason to be open, so the timing
    // starts afresh afterwards.
    if (!busy || server.heldCount() > 0) {
        m_busySince.reset();
        return;
    }
    // The first sighting only starts the timing. Seen at 10 minutes of uptime, the dialog passes
    // at exactly 15 and fails beyond that.
    if (!m_busySince)
        m_busySince = clock.uptime();
    else if (clock.uptime() - *m_busySince > busyBound)
        m_failure = u"The busy dialog has been open for %1 minutes%2"_s
                        .arg(duration_cast<minutes>(clock.uptime() - *m_busySince).count())
                        .arg(m_online ? u""_s : u", offline"_s);
}

QSet<QString> Soak::storedInspectionUIDs(QSet<QString>* queued)
{
    const InspectionDAO dao;
    QSet<QString> uids;
    const auto take = [&](const Ref<Inspection>& inspection) {
        // Added before the snapshot is tried, so an unreadable inspection is reported as such and
        // not also as gone.
        uids.insert(inspection->UID());
        if (!snapshot::load(inspection->id()))
            m_failure = u"The stored inspection %1 (id %2) is listed, but its snapshot cannot be read"_s.arg(
                inspection->UID(), inspection->id());
    };
    // Goes through every account and not just the one signed in; otherwise signing out would look
    // like losing that user's inspections.
    for (const demo::User* user : accounts) {
        for (const auto& inspection : dao.loadUnfinishedInspectionList(user->personID))
            take(inspection);
        for (const auto& inspection : dao.loadFinishedInspectionList(user->personID)) {
            take(inspection);
            if (queued)
                queued->insert(inspection->UID());
        }
    }
    return uids;
}

void Soak::license(const Ref<Inspection>& inspection)
{
    // There may be no current inspection, and then there is nothing to license.
    if (inspection)
        m_licences.insert(inspection->UID());
}

/// The UID of the stored inspection whose row holds the item, if any.
QString Soak::uidOfRow(const QQuickItem& item) const
{
    const QQuickItem* row = &item;
    while (row && row->objectName() != u"inspectionRow")
        row = row->parentItem();
    if (!row)
        return {};
    // The list around the row tells which of the two DAO lists it stands for: unfinished
    // inspections in savedList, finished ones in notUploadedList.
    const QQuickItem* list = row;
    while (list && list->objectName() != u"savedList" && list->objectName() != u"notUploadedList")
        list = list->parentItem();
    const auto user = AppData::getInstance().currentUser();
    if (!list || !user)
        return {};
    const auto rows = list->objectName() == u"savedList"
                          ? InspectionDAO().loadUnfinishedInspectionList(user->personID())
                          : InspectionDAO().loadFinishedInspectionList(user->personID());
    // The row's index is looked up in the DAO's result, so this holds only as long as the views
    // show the rows in that order. An index outside the list gives an empty UID.
    const int index = row->property("index").toInt();
    return index >= 0 && index < rows.size() ? rows.at(index)->UID() : QString();
}

/// Runs the event loop until the server has heard nothing new for a while and every request that the server has
/// answered has had its answer taken in, so that the walk repeats itself from its seed however busy the machine is.
void Soak::waitForQuiet()
{
    // A round lasts at least about 10 ms, and the first cannot count as quiet because heard starts
    // at -1. A wait thus takes six rounds or more, and after 500 the walk goes on without quiet.
    constexpr int quietRounds = 5;
    constexpr int maxRounds = 500;
    qsizetype heard = -1;
    for (int round = 0, quiet = 0; round < maxRounds && quiet < quietRounds; ++round) {
        ui.settle();
        QEventLoop loop;
        QTimer::singleShot(10ms, &loop, &QEventLoop::quit);
        loop.exec();
        const qsizetype now = server.requests().size();
        // Requests that the server has yet to answer, such as delayed ones, may stay running. Any
        // surplus on the client's side is an answer sent but not yet taken in.
        const bool settled = now == heard && HttpClient::current().runningCount() == server.unansweredCount();
        quiet = settled ? quiet + 1 : 0;
        heard = now;
    }
    // Comes last because the answers just taken in may have caused writes, and the checks read the
    // store next.
    waitForWrites();
}

/// The main navigator's view, then the active view of each tab bar and pane shown within it.
QString Soak::screenName() const
{
    View* view = app().navigator().activeView();
    if (!view)
        return u"none"_s;
    QStringList names{className(*view)};
    for (QQuickItem* item : findItems(*view, [](const QQuickItem& item) {
             return (item.inherits("vz::ViewNavigator") || item.inherits("vz::TabbedViewNavigator")) && isShown(item);
         })) {
        const View* inner = nullptr;
        if (const auto* tabs = qobject_cast<TabbedViewNavigator*>(item))
            inner = tabs->activeView();
        else if (const auto* stack = qobject_cast<ViewNavigator*>(item))
            inner = stack->activeView();
        // A navigator whose view has the same class as the name before it adds nothing, so the
        // path does not repeat itself.
        if (inner && inner != view && className(*inner) != names.last())
            names.append(className(*inner));
    }
    return names.join(u" > "_s);
}

QList<QQuickItem*> Soak::reachable(const std::function<bool(const QQuickItem&)>& kind)
{
    // Lets the scene settle first so that positions are current. The pointers returned are not
    // owned and should be used before the interface runs on, since it may destroy the items.
    ui.settle();
    QList<QQuickItem*> items = findItems(*ui.stage().contentItem(), [&](const QQuickItem& item) {
        return kind(item) && item.isEnabled() && isShown(item) && isInWindow(item);
    });
    // Tests the middle of the item because that is where the steps tap and press. Whatever is
    // covered there, for instance by a dialog, is dropped.
    items.removeIf([](QQuickItem* item) {
        return !obstacleTo(*item, item->mapToScene({item->width() / 2, item->height() / 2})).isEmpty();
    });
    return items;
}

QList<QQuickItem*> Soak::reachable(const QStringList& names)
{
    return reachable([&](const QQuickItem& item) { return names.contains(item.objectName()); });
}

bool Soak::isShownText(const char* key)
{
    return ui.texts().contains(text(key));
}

TEST_F(Soak, KeepsEveryInspectionThroughRandomUse)
{
    // Null unless a sanitizer runtime is linked in. With one, its report is followed by the steps
    // that led to it.
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(printRecentSteps);
    std::signal(SIGABRT, [](int) { printRecentSteps(); }); // A failed assertion.
    walk();
}

} // namespace
} // namespace vz::test
