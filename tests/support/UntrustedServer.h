#pragma once

#include <QSslServer>
#include <QUrl>

namespace vz::test {

/// A TLS server on loopback with a certificate that it has signed itself, which no client that verifies accepts.
class UntrustedServer {
public:
    UntrustedServer();

    /// Ends with "/".
    QUrl url() const;

private:
    QSslServer m_server;
};

} // namespace vz::test
