/*
 * Runs a development server for a test, points the current Settings to it and collects the
 * requests it rejects. The destructor fails the test if rejections are left.
 */
#include "support/server/RunningServer.h"

#include "platform/Settings.h"
#include "support/Printers.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace vz::test {

RunningServer::RunningServer(dev::World world) : DevServer(std::move(world))
{
    // The server starts first, and its addresses go into the Settings afterwards.
    EXPECT_TRUE(start()) << qPrintable(errorString());
    connect(this, &DevServer::rejected, this, [this](const QString& reason) { m_rejections.append(reason); });

    Settings settings = Settings::current();
    settings.serverUrl = url();
    settings.pushUrl = pushUrl();
    Settings::setCurrent(settings);
}

RunningServer::~RunningServer()
{
    EXPECT_THAT(m_rejections, testing::IsEmpty()) << "The server was sent what no correct client sends.";
}

QStringList RunningServer::takeRejections()
{
    // Taking also empties the list, so the destructor no longer counts these rejections.
    return std::exchange(m_rejections, {});
}

bool RunningServer::waitForRequests(const QString& name, int count) const
{
    // More requests than asked for also end the wait.
    return waitFor([&] { return requests(name).size() >= count; });
}

bool RunningServer::waitForHeld(int count) const
{
    return waitFor([&] { return heldCount() >= count; });
}

} // namespace vz::test
