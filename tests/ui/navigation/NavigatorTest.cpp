#include "support/ui/TestWindow.h"
#include "ui/navigation/SplitViewNavigator.h"
#include "ui/navigation/TabbedViewNavigator.h"

#include <QSignalSpy>

namespace vz::test {
namespace {

using testing::ElementsAre;

constexpr Route<QString> page{"Page"};
constexpr Route<QString> retainedPage{"RetainedPage"};
constexpr Route<QString> leavingPage{"LeavingPage"};

QStringList hookLog;

struct Greeting {
    QString text;
};

/// Logs its hooks under its view data.
class LoggingView : public View {
protected:
    void initialize() override { log("initialize"); }
    void deactivate() override { log("deactivate"); }
    void remove() override { log("remove"); }

    void activate() override
    {
        log("activate");
        if (is(leavingPage))
            pop();
    }

private:
    void log(const char* hook) { hookLog.append(viewData(page) + u' ' + QLatin1String(hook)); }
};

class NavigatorTest : public TabletFixture {
protected:
    NavigatorTest()
    {
        [[maybe_unused]] static const int type = qmlRegisterType<LoggingView>("Test", 1, 0, "LoggingView");
        ui.defineScreen(u"Page"_s, u"import Test; LoggingView { actionBar: ActionBar {} }"_s);
        ui.defineScreen(u"LeavingPage"_s, u"import Test; LoggingView {}"_s);
        ui.defineScreen(u"RetainedPage"_s, u"import Test; LoggingView { retained: true }"_s);
        hookLog.clear();
    }

    QString hooks()
    {
        ui.settle();
        return std::exchange(hookLog, {}).join(u", "_s);
    }

    ViewNavigator& navigator = ui.stage().navigator();
};

TEST_F(NavigatorTest, ACoveredViewIsCreatedAgainFromItsLatestData)
{
    const QPointer<View> first = &ui.open(page(u"a"_s));
    EXPECT_EQ(hooks(), u"a initialize, a activate"_s);

    first->setViewData(page, u"A"_s);
    first->push(page(u"b"_s));
    EXPECT_EQ(hooks(), u"A deactivate, A remove, b initialize, b activate"_s);
    EXPECT_FALSE(first);

    ui.back();
    EXPECT_EQ(hooks(), u"b deactivate, b remove, A initialize, A activate"_s);
}

TEST_F(NavigatorTest, ARetainedViewLivesUntilTheStackIsReplaced)
{
    const QPointer<View> first = &ui.open(retainedPage(u"a"_s));
    first->push(page(u"b"_s), Transition::CoverUp);
    hooks();
    EXPECT_FALSE(first->isVisible());

    ui.pressKey(Qt::Key_Escape);
    EXPECT_EQ(hooks(), u"b deactivate, b remove, a activate"_s);
    EXPECT_TRUE(first->isVisible());

    first->push(page(u"b"_s));
    hooks();
    navigator.replaceAll({page(u"c"_s), page(u"d"_s)}, Transition::CrossFade);
    EXPECT_EQ(hooks(), u"b deactivate, b remove, a remove, d initialize, d activate"_s);
    EXPECT_FALSE(first);
    EXPECT_EQ(navigator.depth(), 2);
}

TEST_F(NavigatorTest, AViewMayLeaveWhileItIsActivatedButNeverTwice)
{
    navigator.replaceAll({page(u"a"_s), retainedPage(u"b"_s)});
    View* second = navigator.activeView();
    second->push(leavingPage(u"c"_s));
    ui.settle();
    EXPECT_EQ(navigator.activeView(), second);
    EXPECT_TRUE(second->isActive() && second->isVisible());

    second->pop();
    second->pop();
    second->push(page(u"late"_s));
    EXPECT_EQ(navigator.depth(), 1);

    const QSignalSpy exits(&ui.stage(), &Stage::exitRequested);
    ui.back();
    EXPECT_EQ(exits.size(), 1);
}

TEST_F(NavigatorTest, BothViewsSlideAndTakeNoTapsMeanwhile)
{
    View& first = ui.load(u"Button { x: 900; text: 'Go' }"_s);
    ui.holdAnimations();
    first.push(page(u"b"_s));
    ui.animate(50ms);

    EXPECT_LT(first.x(), 0);
    EXPECT_EQ(navigator.activeView()->x(), first.x() + 1024);
    EXPECT_THROW(ui.tap("Go"), DriverError);
    ui.animate(250ms);
    EXPECT_EQ(navigator.activeView()->x(), 0);
}

TEST_F(NavigatorTest, TabsHaveStacksOfTheirOwn)
{
    auto* tabs = ui.load(u"TabbedViewNavigator { anchors.fill: parent }"_s).findChild<TabbedViewNavigator*>();
    tabs->addTab({.label = u"One"_s}, retainedPage(u"a"_s));
    tabs->addTab({.label = u"Two"_s}, page(u"b"_s));
    QObject::connect(tabs, &TabbedViewNavigator::changing, [] { hookLog.append(u"changing"_s); });
    EXPECT_EQ(hooks(), u"a initialize, a activate"_s);

    ui.tap("Two");
    EXPECT_EQ(hooks(), u"changing, a deactivate, b initialize, b activate"_s);

    ui.defineScreen(u"FullPage"_s, u"View { tabBarVisible: false }"_s);
    tabs->activeView()->push({u"FullPage"_s, {}});
    EXPECT_FALSE(ui.shows("tabBar"));
    EXPECT_EQ(tabs->activeView()->height(), 768);
    ui.back();
    hooks();

    ui.tap("One");
    EXPECT_EQ(hooks(), u"changing, b deactivate, b remove, a activate"_s);
}

TEST_F(NavigatorTest, PanesFollowTheViewAroundThemAndTellItByEvents)
{
    View& container = ui.load(u"retained: true; SplitViewNavigator { anchors.fill: parent }"_s);
    auto* split = container.findChild<SplitViewNavigator*>();
    split->leftNavigator().replaceAll({page(u"list"_s)});
    split->rightNavigator().replaceAll({page(u"detail"_s)});
    hooks();

    container.push(page(u"top"_s));
    EXPECT_EQ(hooks(), u"list deactivate, detail deactivate, top initialize, top activate"_s);
    ui.back();
    EXPECT_EQ(hooks(), u"top deactivate, top remove, list activate, detail activate"_s);

    View* list = split->leftNavigator().activeView();
    container.listen<Greeting>([](const Greeting& greeting) { hookLog.append(greeting.text); });
    EXPECT_TRUE(list->dispatch(Greeting{u"heard"_s}));
    list->listen<Greeting>([] { return Bubbling::Cancel; });
    EXPECT_FALSE(list->dispatch(Greeting{u"cancelled"_s}));
    EXPECT_THAT(hookLog, ElementsAre(u"heard"_s));

    ui.rotate();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(split->rightNavigator().activeView()->size(), QSizeF(768, 1024));
}

} // namespace
} // namespace vz::test
