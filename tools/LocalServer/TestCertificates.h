#pragma once

#include <string>

namespace localserver {

// The local server's own test certificate authority and a server certificate
// for 127.0.0.1 and localhost, made with the openssl command on first start and
// reused afterwards. The client trusts the CA through its CA-bundle setting.
struct TestCertificates {
    std::string caCert;
    std::string serverCert;
    std::string serverKey;

    static bool ensure(const std::string& dir, TestCertificates& out, std::string& error);
};

} // namespace localserver
