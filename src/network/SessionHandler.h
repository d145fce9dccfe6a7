#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <system_error>

namespace core {
class Amf;
}

namespace Vesku {
namespace Network {

class Session;

// The owner of a session hears about it here, always on the network thread.
class SessionHandler {
public:
    virtual ~SessionHandler() = default;
    virtual void onSessionStarted(const std::shared_ptr<Session>&, const std::error_condition&) {}
    // A curl transfer finished without error.
    virtual void onSessionFinished(const std::shared_ptr<Session>&) {}
    virtual void onSessionError(const std::shared_ptr<Session>&, const std::error_condition&) {}
};

class AmfSessionHandler : public SessionHandler {
public:
    // One decoded message; with an error the message may be empty or partial.
    virtual void onAmfReceived(const std::shared_ptr<core::Amf>&, const std::shared_ptr<Session>&,
                               const std::error_condition&)
    {
    }
};

class CurlSessionHandler : public SessionHandler {
public:
    // Each returns the count taken; any other count makes curl fail the
    // transfer.
    virtual size_t onData(const char*, size_t count, const std::shared_ptr<Session>&) { return count; }
    virtual size_t onHeader(const char*, size_t count, const std::shared_ptr<Session>&) { return count; }
    // Non-zero aborts the transfer.
    virtual int onProgress(const std::shared_ptr<Session>&, double, double, double, double) { return 0; }
};

} // namespace Network
} // namespace Vesku
