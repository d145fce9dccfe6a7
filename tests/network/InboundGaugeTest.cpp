// Back-pressure from the network: the gauge of what a game connection has
// handed to the main thread, and a flood from the local game server that
// the client must absorb without growing and without losing or reordering
// a message.
#include "network/InboundGauge.h"

#include "app/Dispatcher.h"
#include "network/NetworkManager.h"
#include "network/ServerMessage.h"
#include "network/TcpGameClient.h"
#include "network/TcpSession.h"

#include "NetworkTestSupport.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/World.h"
#include "protocol/BaseEvent.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace Vesku::Network;

namespace inboundgauge_test {

// Resident memory of this process in bytes.
uint64_t residentBytes()
{
    std::ifstream in("/proc/self/statm");
    uint64_t pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * uint64_t(::sysconf(_SC_PAGESIZE));
}

// Runs the function on the network thread and waits for it: whatever was
// posted there before has run too.
void onNetworkThread(const std::function<void()>& fn)
{
    std::atomic<bool> done{false};
    NetworkManager::instance().post([&] {
        fn();
        done = true;
    });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return done.load(); }));
}

// The flood's events in arrival order: only the count and the first
// break in the sequence are kept, so the record itself stays small.
struct FloodEvents : EventListener {
    FloodEvents() { Model::instance()->addListener(Evt::ServerEvent, this); }
    ~FloodEvents() override { Model::instance()->removeListener(Evt::ServerEvent, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        auto evt = findAnyValue<ServerObject>(p, "evt");
        if (!evt || !*evt || !(*evt)->data.hasKey("n"))
            return;
        const int64_t n = int64_t((*evt)->data["n"].toDouble());
        if (n != received && outOfOrder < 0)
            outOfOrder = n;
        ++received;
    }
    int64_t received = 0;
    int64_t outOfOrder = -1;
};

} // namespace inboundgauge_test

using namespace inboundgauge_test;

TEST(InboundGauge, HoldsOverTheLimitAndResumesOnceDrainedToHalf)
{
    // The resume goes to the network thread, which runs whenever a session
    // reads.
    NetworkManager::instance();
    InboundGauge gauge(1000);
    int resumed = 0;
    // Under the limit reading goes on and nothing is kept.
    gauge.charge(1000);
    EXPECT_FALSE(gauge.holdReading([&] { ++resumed; }));
    EXPECT_FALSE(gauge.isHolding());
    gauge.charge(1);
    ASSERT_TRUE(gauge.holdReading([&] { ++resumed; }));
    EXPECT_TRUE(gauge.isHolding());
    // Down to more than half: still held.
    gauge.release(400);
    EXPECT_EQ(gauge.queued(), 601u);
    EXPECT_TRUE(gauge.isHolding());
    // At half: the resume runs once, on the network thread.
    gauge.release(101);
    EXPECT_FALSE(gauge.isHolding());
    onNetworkThread([] {});
    EXPECT_EQ(resumed, 1);
    gauge.release(10000);
    EXPECT_EQ(gauge.queued(), 0u);
    onNetworkThread([] {});
    EXPECT_EQ(resumed, 1);
}

TEST(InboundGauge, ReadingPausesWhileTheMainThreadLagsAndNothingIsLost)
{
    // A server writes 3,000 frames of about 1 KB at once to a client whose
    // main thread does not drain: the session stops reading just past the
    // limit, and every frame arrives, in order, once the main thread
    // catches up.
    testsupport::TcpTestServer server;
    bool started = false;
    auto client = std::make_shared<TcpGameClient>("127.0.0.1", server.port(), [&] { started = true; });
    const std::shared_ptr<InboundGauge>& gauge = client->inboundGauge();
    constexpr uint64_t Limit = 256 * 1024;
    gauge->setLimit(Limit);
    client->connect();
    auto peer = server.accept();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return started; }));
    FloodEvents events;
    std::string burst;
    core::Amf message = core::Amf::makeArray();
    core::Amf event = core::Amf::makeArray();
    event["evt"] = "guestExceeded";
    event["pad"] = std::string(1000, 'x');
    constexpr int Frames = 3000;
    for (int i = 0; i < Frames; ++i) {
        event["n"] = double(i);
        message["events"] = core::Amf{event};
        burst += testsupport::frameBytes(message.encodeToBytes());
    }
    const uint64_t perFrame = InboundGauge::chargeFor(burst.size() / Frames - 4);
    std::thread writer([&] { peer->write(burst); });
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!gauge->isHolding() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(gauge->isHolding());
    // Held: nothing more is read however long the main thread lags (one
    // read of the receive area can pass the limit by a few frames).
    const uint64_t held = gauge->queued();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(gauge->queued(), held);
    EXPECT_LE(held, Limit + perFrame * (TcpSession::ReceiveAreaSize / (perFrame - InboundGauge::MessageOverhead) + 2));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return events.received == Frames; }));
    writer.join();
    EXPECT_EQ(events.outOfOrder, -1);
    EXPECT_EQ(gauge->queued(), 0u);
    client->stop();
}

TEST(InboundGauge, FloodKeepsMemoryFlatAndEveryMessageInOrder)
{
    // The local game server pushes 100,000 small messages a second after
    // "enter"; the client's main thread, with the in-game log on as shipped
    // and a few milliseconds of other work per frame, is slower than that.
    // Unbounded, the backlog would grow by hundreds of megabytes.
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "memory and frame figures mean nothing under the thread sanitizer's shadow memory";
#endif
    testsupport::TempDir dir;
    std::ofstream(dir.file("scenario.json")) << R"({"keys": ["flood-key"]})";
    constexpr int64_t Count = 200000;
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json"), "--fault", "flood",
                                            "--flood-rate", "100000", "--flood-count", std::to_string(Count)},
                                           false);
    ASSERT_TRUE(server.running());
    bool started = false;
    auto client = std::make_shared<TcpGameClient>("127.0.0.1", server.tcpPort(), [&] { started = true; });
    client->connect();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return started; }));
    FloodEvents events;
    const uint64_t before = residentBytes();
    uint64_t peak = before;
    core::Amf enter = amfObject({{"xxx", "osx"}, {"cmd", "enter"}, {"key", "flood-key"}});
    client->sendAmf(enter);
    double longest = 0;
    int frames = 0;
    auto hang = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while (events.received < Count && std::chrono::steady_clock::now() < hang) {
        auto t0 = std::chrono::steady_clock::now();
        World::instance().update(0.016f);
        longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        ++frames;
        // The rest of a frame: drawing and the wait for the display.
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        if (frames % 16 == 0)
            peak = std::max(peak, residentBytes());
    }
    peak = std::max(peak, residentBytes());
    EXPECT_EQ(events.received, Count);
    EXPECT_EQ(events.outOfOrder, -1);
    // The gauge's 64 MiB bound plus what the session and decoder hold
    // (unbounded, this flood grew the process by about 160 MB).
    const uint64_t growth = peak > before ? peak - before : 0;
    EXPECT_LT(growth, uint64_t(100) << 20);
    RecordProperty("longest_frame_ms", std::to_string(longest));
    RecordProperty("frames", frames);
    RecordProperty("memory_growth_mb", std::to_string(double(growth) / 1048576.0));
    std::printf("flood: %lld messages in %d frames, longest frame %.1f ms, memory growth %.1f MB\n",
                static_cast<long long>(events.received), frames, longest, double(growth) / 1048576.0);
    client->stop();
}
