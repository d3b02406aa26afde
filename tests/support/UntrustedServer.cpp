/*
 * Serves TLS on a free loopback port with a key and certificate made anew by the openssl command,
 * which has to be installed.
 */
#include "support/UntrustedServer.h"

#include "platform/Literals.h"

#include <QProcess>
#include <QSslKey>

#include <gtest/gtest.h>

namespace vz::test {

UntrustedServer::UntrustedServer()
{
    QProcess openssl;
    openssl.startCommand(u"openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=test "
                         "-addext subjectAltName=IP:127.0.0.1"_s);
    EXPECT_TRUE(openssl.waitForFinished());
    // "-keyout -" sends the key to standard output along with the certificate, so one buffer holds
    // both PEM blocks and each constructor below picks out its own.
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration selfSigned = QSslConfiguration::defaultConfiguration();
    selfSigned.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    selfSigned.setLocalCertificate(QSslCertificate(pem));
    m_server.setSslConfiguration(selfSigned);
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
}

QUrl UntrustedServer::url() const
{
    return QUrl(u"https://127.0.0.1:%1/"_s.arg(m_server.serverPort()));
}

} // namespace vz::test
