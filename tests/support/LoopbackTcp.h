#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// One accepted connection of a TcpTestServer; blocking calls.
class TcpTestConnection {
public:
    ~TcpTestConnection();
    void write(const std::string& bytes);
    void write(const std::vector<uint8_t>& bytes);
    // Reads exactly n bytes; empty when the peer closed first.
    std::string read(size_t n);
    // Reads one length-prefixed frame's payload; empty when the peer closed.
    std::vector<uint8_t> readFrame();
    void close();
    // Bytes that can be read without waiting.
    size_t available();

    struct Impl;
    explicit TcpTestConnection(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

// A plain TCP listener on 127.0.0.1 with a free port.
class TcpTestServer {
public:
    TcpTestServer();
    ~TcpTestServer();
    int port() const { return port_; }
    std::unique_ptr<TcpTestConnection> accept();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

// 4-byte big-endian length plus payload.
std::string frameBytes(const std::vector<uint8_t>& payload);
std::string lengthField(uint32_t n);

// Runs World's frame step on this (main) thread until the predicate holds;
// false when it never did within a generous bound (a hang guard, not a
// timing check). Each frame step gets `frameTime` as its dt; 0 leaves the
// server clock where the server's messages set it.
bool pumpUntil(const std::function<bool()>& predicate, double seconds = 60.0, float frameTime = 0.001f);
// Runs frame steps for the given time.
void pumpFor(double seconds, float frameTime = 0.001f);

} // namespace testsupport
