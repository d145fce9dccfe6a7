// Loopback TCP through the whole client path: the send path's encoder, the
// session's framing on the network thread, the decode, the game client's
// hand-off and the main-thread reply hand-off that queues events on Model.
#include "app/Logger.h"
#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "app/Dispatcher.h"
#include "network/NetworkManager.h"
#include "network/ServerMessage.h"
#include "network/TcpGameClient.h"
#include "network/VeskuServer.h"

#include <benchmark/benchmark.h>
#include <boost/asio.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr int PushBatch = 100;
constexpr size_t PushSize = 10 * 1024;

void writeFrame(boost::asio::ip::tcp::socket& socket, const std::vector<uint8_t>& payload)
{
    uint32_t n = uint32_t(payload.size());
    uint8_t head[4] = {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
    std::array<boost::asio::const_buffer, 2> buffers = {boost::asio::buffer(head, 4), boost::asio::buffer(payload)};
    boost::asio::write(socket, buffers);
}

// Answers every command with {"seq"}; answers "push" with a batch of pushed
// events of about 10 KB each.
class BenchServer {
public:
    BenchServer() : acceptor_(io_, {boost::asio::ip::address_v4::loopback(), 0})
    {
        core::Amf blob = core::Amf::makeBytes(std::vector<uint8_t>(PushSize, 0x5A).data(), PushSize);
        core::Amf event;
        event["evt"] = "blob";
        event["data"] = blob;
        core::Amf push;
        push["events"] = core::Amf{event};
        pushPayload_ = push.encodeToBytes();
        thread_ = std::thread([this] { run(); });
    }
    ~BenchServer()
    {
        boost::system::error_code ec;
        // A blocked read on Linux only wakes up for a shutdown.
        if (socket_) {
            socket_->shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
            socket_->close(ec);
        }
        acceptor_.close(ec);
        if (thread_.joinable())
            thread_.join();
    }
    int port() const { return acceptor_.local_endpoint().port(); }
    size_t pushFrameSize() const { return pushPayload_.size() + 4; }

private:
    void run()
    {
        socket_.reset(new boost::asio::ip::tcp::socket(io_));
        boost::system::error_code ec;
        acceptor_.accept(*socket_, ec);
        if (ec)
            return;
        socket_->set_option(boost::asio::ip::tcp::no_delay(true));
        std::vector<uint8_t> payload;
        for (;;) {
            uint8_t head[4];
            boost::asio::read(*socket_, boost::asio::buffer(head, 4), ec);
            if (ec)
                return;
            uint32_t n = (uint32_t(head[0]) << 24) | (uint32_t(head[1]) << 16) | (uint32_t(head[2]) << 8) | head[3];
            payload.resize(n);
            boost::asio::read(*socket_, boost::asio::buffer(payload), ec);
            if (ec)
                return;
            core::Amf command;
            command.decode(payload.data(), int32_t(payload.size()));
            if (command["cmd"].toString() == "push") {
                for (int i = 0; i < PushBatch; ++i)
                    writeFrame(*socket_, pushPayload_);
            } else {
                core::Amf reply;
                reply["seq"] = command["seq"];
                reply["status"] = true;
                writeFrame(*socket_, reply.encodeToBytes());
            }
        }
    }

    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::unique_ptr<boost::asio::ip::tcp::socket> socket_;
    std::vector<uint8_t> pushPayload_;
    std::thread thread_;
};

struct Counter : EventListener {
    size_t count = 0;
    void onEvent(Evt, EventDispatcher*, const EventParams&) override { ++count; }
};

struct Setup {
    Setup()
    {
        Vesku::Thread::Dispatcher::instance();
        Vesku::Network::NetworkManager::instance();
        Model::instance()->addListener(Evt::ServerEvent, &counter);
        bool started = false;
        client = std::make_shared<Vesku::Network::TcpGameClient>("127.0.0.1", server.port(),
                                                                 [&started] { started = true; });
        client->connect();
        while (!started)
            Vesku::Thread::Dispatcher::instance().runPending();
        VeskuServer& vs = VeskuServer::instance();
        vs.entryRecord["host"] = "127.0.0.1";
        vs.gameClient = client;
    }
    // The two steps of World's frame that carry server messages: the
    // dispatcher's drain and Model's pending events (the rest of the frame
    // is not network work).
    void waitFor(size_t count)
    {
        while (counter.count < count) {
            Vesku::Thread::Dispatcher::instance().runPending();
            Model::instance()->dispatchQueuedEvents();
        }
    }

    BenchServer server;
    Counter counter;
    std::shared_ptr<Vesku::Network::TcpGameClient> client;
};

Setup& setup()
{
    static Setup s;
    return s;
}

// Argument 1: the in-game log is on (each reply and pushed message makes a
// compressed log record, as in the shipped client); 0: it is off.
void BM_CommandRoundTrip(benchmark::State& state)
{
    Setup& s = setup();
    Vesku::Log::Logger::instance().setEnabled(state.range(0) != 0);
    core::Amf command;
    command["cmd"] = "getClanList";
    command["nick"] = "somebody";
    for (auto _ : state) {
        size_t before = s.counter.count;
        VeskuServer::instance().sendServerCommand(command, false);
        s.waitFor(before + 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CommandRoundTrip)->Arg(0)->Arg(1)->UseRealTime();

void BM_Pushed10KBMessages(benchmark::State& state)
{
    Setup& s = setup();
    Vesku::Log::Logger::instance().setEnabled(state.range(0) != 0);
    core::Amf command;
    command["cmd"] = "push";
    for (auto _ : state) {
        size_t before = s.counter.count;
        VeskuServer::instance().sendServerCommand(command, false);
        // The command's own reply never comes: only the pushed events count.
        s.waitFor(before + PushBatch);
    }
    state.SetItemsProcessed(state.iterations() * PushBatch);
    state.SetBytesProcessed(int64_t(state.iterations()) * PushBatch * int64_t(s.server.pushFrameSize()));
}
BENCHMARK(BM_Pushed10KBMessages)->Arg(0)->Arg(1)->UseRealTime();

// A second server for the flood: after the client connects it writes small
// pushed messages (one event each, numbered), as fast as it can or paced to
// a rate, in 1 ms slices.
class FloodServer {
public:
    FloodServer(int64_t count, int64_t ratePerSecond)
        : acceptor_(io_, {boost::asio::ip::address_v4::loopback(), 0}), count_(count), rate_(ratePerSecond)
    {
        thread_ = std::thread([this] { run(); });
    }
    ~FloodServer()
    {
        stop_ = true;
        boost::system::error_code ec;
        if (socket_) {
            socket_->shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
            socket_->close(ec);
        }
        acceptor_.close(ec);
        if (thread_.joinable())
            thread_.join();
    }
    int port() const { return acceptor_.local_endpoint().port(); }

private:
    void run()
    {
        socket_.reset(new boost::asio::ip::tcp::socket(io_));
        boost::system::error_code ec;
        acceptor_.accept(*socket_, ec);
        if (ec)
            return;
        core::Amf message;
        core::Amf event;
        event["evt"] = "guestExceeded";
        const auto start = std::chrono::steady_clock::now();
        std::vector<uint8_t> slice;
        int64_t sent = 0;
        while (sent < count_ && !stop_) {
            int64_t due = count_;
            if (rate_ > 0) {
                const double elapsed =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                due = std::min(count_, int64_t(elapsed * double(rate_)) + 1);
            }
            slice.clear();
            for (; sent < due && slice.size() < (256u << 10); ++sent) {
                message["time"] = double(sent);
                event["n"] = double(sent);
                message["events"] = core::Amf{event};
                std::vector<uint8_t> payload = message.encodeToBytes();
                const uint32_t n = uint32_t(payload.size());
                const uint8_t head[4] = {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
                slice.insert(slice.end(), head, head + 4);
                slice.insert(slice.end(), payload.begin(), payload.end());
            }
            if (!slice.empty())
                boost::asio::write(*socket_, boost::asio::buffer(slice), ec);
            if (ec)
                return;
            if (rate_ > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::unique_ptr<boost::asio::ip::tcp::socket> socket_;
    int64_t count_;
    int64_t rate_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct FloodFigures {
    double longestMs = 0;
    int frames = 0;
    int over20ms = 0;
    int over50ms = 0;
    double seconds = 0;
};

// Runs frames of the two network steps of World's update until count server
// events arrived; each frame is followed by sleepMs of "the rest of the
// frame".
FloodFigures floodFrames(int64_t rate, int64_t count, int sleepMs)
{
    FloodFigures f;
    Vesku::Thread::Dispatcher::instance();
    Vesku::Network::NetworkManager::instance();
    FloodServer server(count, rate);
    Counter counter;
    Model::instance()->addListener(Evt::ServerEvent, &counter);
    bool started = false;
    auto client = std::make_shared<Vesku::Network::TcpGameClient>("127.0.0.1", server.port(),
                                                                  [&started] { started = true; });
    client->connect();
    while (!started)
        Vesku::Thread::Dispatcher::instance().runPending();
    const auto begin = std::chrono::steady_clock::now();
    while (counter.count < size_t(count)) {
        const auto t0 = std::chrono::steady_clock::now();
        Vesku::Thread::Dispatcher::instance().runPending();
        Model::instance()->dispatchQueuedEvents();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        f.longestMs = std::max(f.longestMs, ms);
        f.over20ms += ms > 20 ? 1 : 0;
        f.over50ms += ms > 50 ? 1 : 0;
        ++f.frames;
        if (sleepMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
    }
    f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    client->stop();
    Model::instance()->removeListener(Evt::ServerEvent, &counter);
    // Let the closed session's last callbacks run before the next round.
    for (int i = 0; i < 20; ++i) {
        Vesku::Thread::Dispatcher::instance().runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Model::instance()->dispatchQueuedEvents();
    return f;
}

// The main thread's hand-off of pushed messages (decode on the network
// thread, then processServerMessage and Model's delivery on the main
// thread) with a server sending as fast as it can: messages per second.
// Argument: the in-game log off (0) or on (1).
void BM_HandOffThroughput(benchmark::State& state)
{
    Vesku::Log::Logger::instance().setEnabled(state.range(0) != 0);
    constexpr int64_t Count = 200000;
    FloodFigures all;
    for (auto _ : state) {
        FloodFigures f = floodFrames(0, Count, 0);
        all.longestMs = std::max(all.longestMs, f.longestMs);
        all.frames += f.frames;
        all.over20ms += f.over20ms;
        state.SetIterationTime(f.seconds);
    }
    state.SetItemsProcessed(state.iterations() * Count);
    state.counters["longest_frame_ms"] = all.longestMs;
    state.counters["frames"] = all.frames;
    state.counters["frames_over_20ms"] = all.over20ms;
}
BENCHMARK(BM_HandOffThroughput)->Arg(0)->Arg(1)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// A flood of 100,000 small messages a second for three seconds, frames with
// 4 ms of other work: the longest frame of the two network steps.
void BM_FloodLongestFrame(benchmark::State& state)
{
    Vesku::Log::Logger::instance().setEnabled(state.range(0) != 0);
    constexpr int64_t Count = 300000;
    FloodFigures all;
    for (auto _ : state) {
        FloodFigures f = floodFrames(100000, Count, 4);
        all.longestMs = std::max(all.longestMs, f.longestMs);
        all.frames += f.frames;
        all.over20ms += f.over20ms;
        all.over50ms += f.over50ms;
        state.SetIterationTime(f.seconds);
    }
    state.SetItemsProcessed(state.iterations() * Count);
    state.counters["longest_frame_ms"] = all.longestMs;
    state.counters["frames"] = all.frames;
    state.counters["frames_over_20ms"] = all.over20ms;
    state.counters["frames_over_50ms"] = all.over50ms;
}
BENCHMARK(BM_FloodLongestFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
