#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

namespace Vesku {
namespace Network {

// What one game connection has handed to the main thread and the main
// thread has not yet processed. The network thread stops reading the
// connection while this exceeds the limit, so a server that sends faster
// than the client can process fills the socket buffers and its own send
// queue instead of the client's memory; reading resumes once the main
// thread has worked the backlog down to half the limit. Nothing is dropped.
class InboundGauge {
public:
    static constexpr uint64_t DefaultLimit = 64u * 1024u * 1024u;
    // Charged per message on top of its bytes: a decoded message costs far
    // more memory than its encoded bytes, most of all a small one.
    static constexpr uint64_t MessageOverhead = 1024;

    explicit InboundGauge(uint64_t limit = DefaultLimit) : limit_(limit) {}

    // What a message of that many encoded bytes counts.
    static uint64_t chargeFor(uint64_t bytes) { return bytes + MessageOverhead; }

    // Network thread: a message was handed over.
    void charge(uint64_t amount);
    // Main thread: a handed-over message was processed. When reading was
    // held and the backlog is down to half the limit, the held resume
    // function is posted to the network thread.
    void release(uint64_t amount);
    // Network thread, before reading more: true when the backlog exceeds the
    // limit; resume is then kept and runs on the network thread when the
    // backlog has drained. False (and resume dropped) when reading may go on.
    bool holdReading(std::function<void()> resume);

    uint64_t queued() const;
    uint64_t limit() const;
    void setLimit(uint64_t limit);
    bool isHolding() const;

    InboundGauge(const InboundGauge&) = delete;
    InboundGauge& operator=(const InboundGauge&) = delete;

private:
    mutable std::mutex mutex_;
    uint64_t limit_;
    uint64_t queued_ = 0;
    std::function<void()> resume_;
};

} // namespace Network
} // namespace Vesku
