#pragma once

#include "devserver/DevServer.h"
#include "devserver/data/DataSets.h"

namespace vz::test {

/// A development server that listens for as long as it lives, and that the current Settings point to. Make it after
/// the Fixture. A request that the server rejects as wrong fails the test, unless takeRejections() has taken it.
class RunningServer : public dev::DevServer {
public:
    explicit RunningServer(dev::World world = dev::demoWorld());
    ~RunningServer() override;

    QStringList takeRejections();

    /// Wait until so many requests of that name have arrived in all, and until so many are being held.
    [[nodiscard]] bool waitForRequests(const QString& name, int count = 1) const;
    [[nodiscard]] bool waitForHeld(int count = 1) const;

private:
    QStringList m_rejections;
};

} // namespace vz::test
