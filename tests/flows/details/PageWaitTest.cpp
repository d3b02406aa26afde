#include "DetailsFixture.h"

namespace vz::test {
namespace {

using namespace std::chrono_literals;

/// The calls with which the page loads a work order for a client.
const QStringList pageCalls{u"getMessageDOForClientV2"_s, u"getCustomWOStatusesForMessageOriginTypes"_s,
                            u"getOrderedPrioritiesForMessage"_s, u"getMessageCustomQuestionTemplates"_s};

struct Trouble {
    const char* name;
    Mishap mishap;
};

const Trouble troubles[]{
    {"delay", {.kind = Mishap::Delay, .delay = 45s}},
    {"delay after acting", {.kind = Mishap::Delay, .afterActing = true, .delay = 45s}},
    {"drop", {.kind = Mishap::Drop}},
    {"drop after acting", {.kind = Mishap::Drop, .afterActing = true}},
    {"fault", {.kind = Mishap::Fault}},
    {"HTTP error", {.kind = Mishap::HttpError}},
    {"garble", {.kind = Mishap::Garble}},
};

class PageWait : public DetailsFixture {
protected:
    /// The page shows the work order, or says that it cannot, and is no longer busy.
    void expectSettled(const demo::Named& workOrder)
    {
        ui.waitUntil([] { return !page().isLoading() && !isBusy(); });
        EXPECT_TRUE(page().subject() == workOrder.name || ui.shows("noDataError"));
    }

    /// As after a walk outside the building: the stored rows, and no connection known to be good. The walk takes a
    /// while, as a real one does, so that no connection which the server cut is still kept for the next request.
    void comeBackOnline()
    {
        backToInbox();
        goOffline();
        ui.advance(1min);
        goOnline();
        server.clearMishaps();
        server.forgetRequests();
    }

    /// Opens the coffee spill with `call` held at the server.
    void openHolding(const QString& call)
    {
        comeBackOnline();
        server.arrange(call, {.kind = Mishap::Hold});
        tapRow(demo::coffeeSpill);
        ASSERT_TRUE(server.waitForHeld());
    }
};

INSTANTIATE_TEST_SUITE_P(details, PageWait, bothDevices, deviceName);

TEST_P(PageWait, EndsWhateverGoesWrongWithEachOfItsCalls)
{
    enterAs(demo::client);
    for (const QString& call : pageCalls) {
        for (const Trouble& trouble : troubles) {
            SCOPED_TRACE(u"%1 of %2"_s.arg(QString::fromLatin1(trouble.name), call).toStdString());
            comeBackOnline();
            server.arrange(call, trouble.mishap);
            tapRow(demo::coffeeSpill);
            ASSERT_TRUE(server.waitForRequests(call, 1));
            ui.advance(1min);
            expectSettled(demo::coffeeSpill);
        }
    }
}

TEST_P(PageWait, EndsWhenTheConnectionGoesAndComesBackDuringACall)
{
    enterAs(demo::client);
    for (const QString& call : pageCalls) {
        SCOPED_TRACE(call.toStdString());
        openHolding(call);
        if (HasFatalFailure())
            return;
        goOffline();
        goOnline();
        expectSettled(demo::coffeeSpill);

        tapRow(demo::coffeeSpill);
        expectSettled(demo::coffeeSpill);
        EXPECT_EQ(page().subject(), demo::coffeeSpill.name);
    }
}

TEST_P(PageWait, EndsWhenALateAnswerFindsAnotherWorkOrderShown)
{
    enterAs(demo::client);
    for (const QString& call : pageCalls) {
        SCOPED_TRACE(call.toStdString());
        openHolding(call);
        if (HasFatalFailure())
            return;
        tapRow(demo::ceilingLeak);
        server.release();
        expectSettled(demo::ceilingLeak);
        EXPECT_EQ(page().subject(), demo::ceilingLeak.name);
    }
}

/// A change that the server never makes, and the wait that the page or its thread shows for it.
struct Change {
    const char* call;
    const demo::Named& workOrder;
    const char* button;
    bool asks;
};

TEST_P(PageWait, EndsWhenAChangeIsCutOffOrGoesWrong)
{
    const Change changes[]{
        {"sendToServiceProvider", demo::unsentRequest, "sendToSPBtn", false},
        {"fileCloseMessage", demo::coffeeSpill, "fileBtn", true},
    };
    const Mishap failures[]{{.kind = Mishap::Drop},
                            {.kind = Mishap::Fault},
                            {.kind = Mishap::HttpError},
                            {.kind = Mishap::Garble},
                            {.kind = Mishap::Hold}};
    enterAs(demo::client);
    for (const Change& change : changes) {
        const QString call = QString::fromLatin1(change.call);
        for (const Mishap& failure : failures) {
            SCOPED_TRACE(u"%1 struck by mishap %2"_s.arg(call).arg(failure.kind).toStdString());
            comeBackOnline();
            openRow(change.workOrder);
            server.arrange(call, failure);
            ui.tap(change.button);
            if (change.asks)
                ui.tap("okButton");
            if (failure.kind == Mishap::Hold) {
                ASSERT_TRUE(server.waitForHeld());
                goOffline();
                goOnline();
            }
            dismissUpdateError();
            ui.waitUntil([] { return !isBusy(); });
            EXPECT_TRUE(ui.shows(change.button));
        }
    }
}

} // namespace
} // namespace vz::test
