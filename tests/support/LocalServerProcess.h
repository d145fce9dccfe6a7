#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Runs the project's local game server (tools/LocalServer) on free loopback
// ports for the life of the object.
class LocalServerProcess {
public:
    // Extra arguments are passed as given (e.g. {"--fault", "stall"}).
    // With tls, the server makes its test CA in a temporary folder.
    // With keepLog, the server's log of what it receives (one line per
    // command or request) is kept for log().
    explicit LocalServerProcess(const std::vector<std::string>& args = {}, bool tls = true, bool keepLog = false);
    ~LocalServerProcess();
    LocalServerProcess(const LocalServerProcess&) = delete;
    LocalServerProcess& operator=(const LocalServerProcess&) = delete;

    bool running() const { return pid_ > 0 && tcpPort_ > 0; }
    int tcpPort() const { return tcpPort_; }
    int httpPort() const { return httpPort_; }
    int httpsPort() const { return httpsPort_; }
    // The test CA's certificate (PEM), empty without tls.
    const std::string& caFile() const { return caFile_; }
    void stop();
    // The log so far; empty without keepLog.
    std::string log() const;

private:
    std::string dir_;
    int pid_ = -1;
    int tcpPort_ = 0, httpPort_ = 0, httpsPort_ = 0;
    std::string caFile_;
    std::string logFile_;
};

} // namespace testsupport
