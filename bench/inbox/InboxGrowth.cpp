/*
 * Measures how the cost of opening the inbox grows with the number of work orders in the store, at
 * 100, 400 and 1000 of them. Each sample stores its own messages first, opens the inbox within
 * costOf(), checks the rows and then leaves the screen, so that the next sample opens it anew. The
 * app is signed in once and shared by the samples.
 */
#include "bench/Figure.h"
#include "bench/ScriptGarbage.h"
#include "devserver/data/DemoInbox.h"
#include "model/workorders/Message.h"
#include "platform/records/Conversions.h"
#include "platform/records/DeepCopy.h"
#include "store/MessageDAO.h"
#include "support/app/AppFixture.h"
#include "ui/models/ListModel.h"

namespace vz::bench {
namespace {

using namespace test;

/// Copies of the demo's work orders, with their places and priorities.
RefList<Message> workOrders(const dev::World& world, int count)
{
    const auto samples = world.workOrders.values();
    const RefList<Message> messages;
    for (int number = 0; number < count; ++number) {
        // The demo's orders repeat in turn, so each needs a copy of its own: setting the id on the
        // original would change the server's world and the other copies made from it.
        const auto message = deepCopy(samples[number % samples.size()].message);
        message->setId(idText(100'000 + number));
        message->setMessageDetails(nullptr);
        messages.append(message);
    }
    return messages;
}

/// Opens the inbox over so many stored work orders, up to its first frame.
Sample opening(RunningApp& running, int count)
{
    // The capture builds the messages once, when the sample is made, and each run stores them
    // again because runs of other sizes come between.
    return [&running, messages = workOrders(running.server.world(), count)] {
        const List<QString> ids;
        for (const auto& message : messages)
            ids.append(message->id());
        MessageDAO().saveUpdatePersonMessages(demo::manager.personID, ids, MessageListKind::Inbox);
        MessageDAO().saveUpdateMessages(messages);
        running.waitForWrites();

        collectScriptGarbage();
        const double cost = costOf([&] {
            // Without a transition the screen is there at once, and grab() brings the drawing of
            // the first frame into the cost.
            app().navigator().push(routes::inbox(), Transition::None);
            running.ui.grab();
        });
        const auto* rows = app().navigator().activeView()->property("messages").value<ListModel*>();
        if (rows->count() != messages.size() || !running.ui.shows("messageRow"))
            qFatal("The inbox does not show the stored work orders.");
        app().navigator().pop(Transition::None);
        running.ui.settle();
        return cost;
    };
}

const Figure inboxGrowth("inbox-growth", 12, [] {
    AppSurroundings surroundings;
    RunningApp running(surroundings.device, surroundings.clock, FormFactor::Phone);
    running.signIn(demo::manager);
    running.ui.waitFor(demo::coffeeSpill.name);
    running.goOffline();
    return growth([&](int count) { return opening(running, count); }, 100);
});

} // namespace
} // namespace vz::bench
