#include "Walk.h"
#include "model/inspection/Inspection.h"
#include "model/people/CurrentUser.h"
#include "store/InspectionDAO.h"
#include "support/app/AppFixture.h"
#include "support/ui/ItemSearch.h"
#include "ui/kit/dialogs/LoadingDialog.h"
#include "ui/navigation/View.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTimer>

#include <csignal>
#include <deque>
#include <iostream>
#include <map>
#include <numeric>

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace vz::test {
namespace {

using namespace std::chrono;
using dev::Mishap;

const std::array accounts{&demo::manager, &demo::field, &demo::dispatch, &demo::client, &demo::requester};

/// A busy dialog that stays open this long while the clock moves has lost its end.
constexpr auto busyBound = 5min;
/// The last steps shown when the walk fails.
constexpr int recentStepCount = 25;

std::deque<std::string> recentSteps;

void printRecentSteps()
{
    std::cerr << "The last steps:\n";
    for (const std::string& step : recentSteps)
        std::cerr << "  " << step << '\n';
    std::cerr << std::flush;
}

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

bool isInWindow(const QQuickItem& item)
{
    const QPointF middle = item.mapToScene({item.width() / 2, item.height() / 2});
    return QRectF({}, item.window()->size()).contains(middle);
}

/// Walks the application at random: taps, drags, typing, back keys, rotations, notifications, restarts and a server
/// that delays, drops and garbles answers. After each step it checks that nothing has gone wrong.
class Soak : public AppFixture {
protected:
    Soak()
        : AppFixture(WalkPlan::fromEnvironment().formFactor), m_plan(WalkPlan::fromEnvironment()), m_dice(m_plan.seed)
    {
        ui.usePointer(UiDriver::Pointer::Mouse);
    }

    void walk();

private:
    void takeStep();
    void note(const QString& step);

    // The steps.
    void signInOrTap();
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

    // What holds after every step.
    void check();
    void checkInspectionsKept();
    void checkBusyDialog();
    QSet<QString> storedInspectionUIDs() const;

    void waitForQuiet();
    QString screenName() const;
    QList<QQuickItem*> reachable(const std::function<bool(const QQuickItem&)>& kind);
    bool isLicensingTap(const QQuickItem& item);

    WalkPlan m_plan;
    Dice m_dice;
    int m_step = 0;
    std::map<QString, int> m_screens;
    QSet<QString> m_stored;
    int m_deleteLicences = 0;
    QSet<QString> m_uidLicences;
    std::optional<milliseconds> m_busySince;
    bool m_online = true;
    QString m_failure;
};

void Soak::walk()
{
    QElapsedTimer elapsed;
    elapsed.start();
    std::cout << "Soak: seed " << m_plan.seed << " on a " << qPrintable(m_plan.deviceName) << std::endl;
    m_stored = storedInspectionUIDs();
    while (m_step < m_plan.steps
           && (m_plan.duration == 0s || elapsed.elapsed() < duration_cast<milliseconds>(m_plan.duration).count())) {
        ++m_step;
        takeStep();
        if (!m_failure.isEmpty() || HasFailure())
            break;
    }

    std::cout << "Steps: " << m_step << " in " << elapsed.elapsed() / 1000 << " s\nScreens reached:\n";
    for (const auto& [screen, count] : m_screens)
        std::cout << "  " << qPrintable(screen) << ' ' << count << '\n';
    std::cout << "Inspections uploaded: " << server.world().inspections.size() << std::endl;
    if (!m_failure.isEmpty() || HasFailure()) {
        printRecentSteps();
        ADD_FAILURE() << "Step " << m_step << ": " << qPrintable(m_failure.isEmpty() ? u"see above"_s : m_failure)
                      << "\nReplay: " << qPrintable(m_plan.replayCommand(m_step));
    }
}

void Soak::note(const QString& step)
{
    recentSteps.push_back(u"%1 [%2] %3"_s.arg(m_step).arg(screenName(), step).toStdString());
    if (recentSteps.size() > recentStepCount)
        recentSteps.pop_front();
}

void Soak::takeStep()
{
    // Each is taken as often as its weight says, out of their sum.
    struct Step {
        int weight;
        void (Soak::*take)();
    };
    static constexpr Step steps[]{{30, &Soak::signInOrTap},  {15, &Soak::tapSomething},   {8, &Soak::dragAList},
                                  {7, &Soak::typeSomething}, {8, &Soak::pressBack},       {14, &Soak::letTimePass},
                                  {3, &Soak::rotate},        {3, &Soak::notify},          {2, &Soak::restartApp},
                                  {7, &Soak::arrangeMishap}, {3, &Soak::switchConnection}};
    static constexpr int totalWeight = std::accumulate(std::begin(steps), std::end(steps), 0,
                                                       [](int sum, const Step& step) { return sum + step.weight; });

    const QString before = screenName();
    const Step* step = std::begin(steps);
    for (int roll = m_dice.below(totalWeight); roll >= step->weight; ++step)
        roll -= step->weight;
    try {
        (this->*step->take)();
    } catch (const DriverError& error) {
        note(u"  (not done: %1)"_s.arg(QString::fromStdString(error.what()).left(160)));
    } catch (const std::exception& error) {
        m_failure = u"Thrown: %1"_s.arg(QString::fromStdString(error.what()));
        return;
    }
    if (before == u"StartInspectionFilterView"_s && AppData::getInstance().currentInspection())
        m_uidLicences.insert(AppData::getInstance().currentInspection()->UID());
    waitForQuiet();
    ++m_screens[screenName()];
    check();
}

void Soak::signInOrTap()
{
    app().isLoggedIn() ? tapSomething() : signInAtRandom();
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
    const bool licenses = isLicensingTap(item);
    const QString current =
        AppData::getInstance().currentInspection() ? AppData::getInstance().currentInspection()->UID() : QString();
    ui.tapAt(item.mapToScene({item.width() / 2, item.height() / 2}));
    if (licenses) {
        ++m_deleteLicences;
        if (!current.isEmpty())
            m_uidLicences.insert(current);
    }
}

void Soak::dragAList()
{
    const auto lists = reachable([](const QQuickItem& item) { return item.inherits("QQuickFlickable"); });
    if (lists.isEmpty())
        return note(u"nothing to drag"_s);
    QQuickItem& list = *m_dice.pick(lists);
    const QPointF distance(m_dice.chance(0.2) ? m_dice.between(-250, 250) : 0, m_dice.between(-500, 500));
    note(u"drag %1 by %2, %3"_s.arg(describe(list)).arg(distance.x()).arg(distance.y()));
    const QPointF start = list.mapToScene({list.width() / 2, list.height() / 2});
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
    note(u"type %1 into %2"_s.arg(text.toHtmlEscaped(), describe(field)));
    ui.type(field, text);
}

void Soak::signInAtRandom()
{
    const demo::User& user = *m_dice.pick(accounts);
    note(u"sign in as %1"_s.arg(user.userName));
    if (!ui.shows("userNameInput"))
        return;
    ui.type("userNameInput", user.userName);
    ui.type("passwordInput", demo::password + u'\n');
}

void Soak::pressBack()
{
    note(u"back"_s);
    ui.back();
}

void Soak::letTimePass()
{
    const milliseconds duration =
        m_dice.chance(0.1) ? milliseconds(m_dice.between(3, 12) * 60'000) : milliseconds(m_dice.between(100, 90'000));
    note(u"wait %1 s"_s.arg(duration.count() / 1000.0));
    ui.advance(duration);
}

void Soak::rotate()
{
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
    names.removeDuplicates();
    if (names.isEmpty() || m_dice.chance(0.1)) {
        names = {QString()};
    }
    static const std::array kinds{Mishap::Delay, Mishap::Drop, Mishap::Fault, Mishap::HttpError, Mishap::Garble};
    Mishap mishap{.kind = m_dice.pick(kinds),
                  .afterActing = m_dice.chance(0.5),
                  .skip = m_dice.below(3),
                  .times = m_dice.between(1, 3),
                  .delay = milliseconds(m_dice.between(500, 45'000))};
    const QString name = m_dice.pick(names);
    static const char* const kindNames[] = {"hold", "delay", "drop", "fault", "HTTP error", "garble", "substitute"};
    note(u"arrange %1 of %2%3"_s.arg(QString::fromLatin1(kindNames[mishap.kind]), name.isEmpty() ? u"all"_s : name,
                                     mishap.afterActing ? u" after acting"_s : QString()));
    server.arrange(name, mishap);
}

void Soak::switchConnection()
{
    note(m_online ? u"go offline"_s : u"go online"_s);
    if (m_online)
        goOffline();
    else
        goOnline();
    m_online = !m_online;
}

void Soak::check()
{
    if (!server.takeRejections().isEmpty())
        m_failure = u"The server was sent what no correct client sends"_s;
    checkInspectionsKept();
    checkBusyDialog();
}

void Soak::checkInspectionsKept()
{
    const QSet<QString> stored = storedInspectionUIDs();
    QSet<QString> uploaded;
    for (const dev::UploadedInspection& inspection : server.world().inspections)
        uploaded.insert(inspection.uid);
    for (const QString& uid : m_stored - stored) {
        if (uploaded.contains(uid) || m_uidLicences.remove(uid))
            continue;
        if (m_deleteLicences > 0) {
            --m_deleteLicences;
            continue;
        }
        m_failure = u"The stored inspection %1 is gone, neither uploaded nor deleted by the user"_s.arg(uid);
    }
    m_stored = stored;
}

void Soak::checkBusyDialog()
{
    const View* view = app().navigator().activeView();
    const bool busy = view && LoadingDialog::of(view).isOpen();
    if (!busy || !m_online || server.heldCount() > 0) {
        m_busySince.reset();
        return;
    }
    if (!m_busySince)
        m_busySince = clock.uptime();
    else if (clock.uptime() - *m_busySince > busyBound)
        m_failure = u"The busy dialog has been open for %1 minutes"_s.arg(
            duration_cast<minutes>(clock.uptime() - *m_busySince).count());
}

QSet<QString> Soak::storedInspectionUIDs() const
{
    const InspectionDAO dao;
    QSet<QString> uids;
    for (const demo::User* user : accounts) {
        for (const auto& inspection : dao.loadUnfinishedInspectionList(user->personID))
            uids.insert(inspection->UID());
        for (const auto& inspection : dao.loadFinishedInspectionList(user->personID))
            uids.insert(inspection->UID());
    }
    return uids;
}

/// Runs the event loop until the server has heard nothing new for a while, so that answers on loopback arrive before
/// the next step, and the walk repeats itself from its seed.
void Soak::waitForQuiet()
{
    constexpr int quietRounds = 5;
    constexpr int maxRounds = 200;
    qsizetype heard = -1;
    for (int round = 0, quiet = 0; round < maxRounds && quiet < quietRounds; ++round) {
        ui.settle();
        QEventLoop loop;
        QTimer::singleShot(10ms, &loop, &QEventLoop::quit);
        loop.exec();
        const qsizetype now = server.requests().size();
        quiet = now == heard ? quiet + 1 : 0;
        heard = now;
    }
    waitForWrites();
}

QString Soak::screenName() const
{
    const View* view = app().navigator().activeView();
    if (!view)
        return u"none"_s;
    const QMetaObject* type = view->metaObject();
    while (QByteArrayView(type->className()).contains("_QML") && type->superClass())
        type = type->superClass();
    return QString::fromLatin1(type->className()).section(u"::"_s, -1);
}

QList<QQuickItem*> Soak::reachable(const std::function<bool(const QQuickItem&)>& kind)
{
    ui.settle();
    QList<QQuickItem*> items = findItems(*ui.stage().contentItem(), [&](const QQuickItem& item) {
        return kind(item) && item.isEnabled() && isShown(item) && isInWindow(item);
    });
    items.removeIf([](QQuickItem* item) {
        return !obstacleTo(*item, item->mapToScene({item->width() / 2, item->height() / 2})).isEmpty();
    });
    return items;
}

/// Whether the tap confirms that a stored inspection be deleted.
bool Soak::isLicensingTap(const QQuickItem& item)
{
    if (item.objectName() == u"confirmDeleteButton")
        return true;
    if (item.objectName() != u"okButton")
        return false;
    static const QStringList titles{text("air.prompt.DeleteStoredInspection"),
                                    text("air.prompt.DiscardRefusedInspection")};
    const QStringList shown = ui.texts();
    return std::ranges::any_of(titles, [&](const QString& title) { return shown.contains(title); });
}

TEST_F(Soak, KeepsEveryInspectionThroughRandomUse)
{
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(printRecentSteps);
    std::signal(SIGABRT, [](int) { printRecentSteps(); }); // A failed assertion.
    walk();
}

} // namespace
} // namespace vz::test
