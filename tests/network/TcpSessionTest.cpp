#include "network/NetworkError.h"
#include "network/NetworkManager.h"
#include "network/SessionManager.h"
#include "network/TcpClient.h"
#include "network/TcpSession.h"

#include "NetworkTestSupport.h"
#include "support/LoopbackTcp.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Vesku::Network;
using testsupport::frameBytes;
using testsupport::lengthField;

namespace {

struct Connected {
    RecordingAmfHandler handler;
    testsupport::TcpTestServer server;
    std::shared_ptr<TcpSession> session;
    std::unique_ptr<testsupport::TcpTestConnection> peer;

    Connected()
    {
        auto tcp = NetworkManager::instance().tcpClient();
        session = std::make_shared<TcpSession>(tcp, &handler);
        tcp->connect(session, "127.0.0.1", server.port());
        peer = server.accept();
        handler.waitFor([&] { return handler.started.size() == 1; });
        // Registration marks the session running right after the handler
        // heard of the start.
        for (int i = 0; i < 10000 && !session->isRunning(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Connected()
    {
        session->close();
        peer.reset();
        // Let the close closure run before the handler goes away.
        std::atomic<bool> done{false};
        NetworkManager::instance().post([&] { done = true; });
        while (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool waitMessages(size_t n)
    {
        return handler.waitFor([&] { return handler.messages.size() >= n; });
    }
};

std::string frameOf(const core::Amf& v) { return frameBytes(amfBytes(v)); }

} // namespace

TEST(TcpSession, StartsWithPeerAddressAndRegisters)
{
    Connected c;
    EXPECT_FALSE(c.handler.started[0]);
    EXPECT_TRUE(c.session->isRunning());
    EXPECT_EQ(c.session->peerAddress(), "127.0.0.1");
    EXPECT_TRUE(NetworkManager::instance().tcpClient()->sessions()->find(c.session->id()));
}

TEST(TcpSession, FramesInOneReadAndAcrossReads)
{
    Connected c;
    core::Amf a = amfObject({{"n", 1}, {"text", "first"}});
    core::Amf b = amfObject({{"n", 2}});
    core::Amf d = amfObject({{"n", 3}, {"pad", std::string(5000, 'x')}});
    // Two whole messages in one write.
    c.peer->write(frameOf(a) + frameOf(b));
    ASSERT_TRUE(c.waitMessages(2));
    // A message fed byte by byte: cut inside the length field and
    // everywhere in the payload; then one larger than a read.
    std::string slow = frameOf(b);
    for (char ch : slow) {
        c.peer->write(std::string(1, ch));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(c.waitMessages(3));
    // A message cut right after a complete one, then completed later.
    std::string big = frameOf(d);
    c.peer->write(frameOf(a) + big.substr(0, 2));
    ASSERT_TRUE(c.waitMessages(4));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    c.peer->write(big.substr(2));
    ASSERT_TRUE(c.waitMessages(5));

    std::lock_guard<std::mutex> lock(c.handler.mutex);
    ASSERT_EQ(c.handler.messages.size(), 5u);
    const core::Amf expected[] = {a, b, b, a, d};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(c.handler.messages[i].condition) << i;
        EXPECT_EQ(c.handler.messages[i].value, expected[i]) << i;
    }
    EXPECT_TRUE(c.handler.errors.empty());
}

TEST(TcpSession, EmptyNegativeAndUndecodableFrames)
{
    Connected c;
    core::Amf a = amfObject({{"k", "v"}});
    // Length 0, and lengths with the top bit set, carry no message.
    c.peer->write(lengthField(0) + frameOf(a) + std::string("\x80\x00\x00\x00", 4) +
                  std::string("\xFF\xFF\xFF\xFC", 4) + frameOf(a));
    ASSERT_TRUE(c.waitMessages(2));
    // A payload that is not AMF3 reaches the handler with network-error 5;
    // the next message is still read.
    c.peer->write(frameBytes({0x06, 0x07, 'a'}) + frameOf(a));
    ASSERT_TRUE(c.waitMessages(4));
    std::lock_guard<std::mutex> lock(c.handler.mutex);
    EXPECT_EQ(c.handler.messages[0].value, a);
    EXPECT_EQ(c.handler.messages[1].value, a);
    EXPECT_EQ(c.handler.messages[2].condition, makeNetworkError(5));
    EXPECT_FALSE(c.handler.messages[3].condition);
    EXPECT_EQ(c.handler.messages[3].value, a);
    EXPECT_TRUE(c.handler.errors.empty());
    EXPECT_TRUE(c.session->isRunning());
}

TEST(TcpSession, OversizedLengthFailsTheSession)
{
    Connected c;
    // A hostile length is refused before anything is buffered.
    c.peer->write(lengthField(TcpSession::MaxMessageSize + 1) + "abc");
    ASSERT_TRUE(c.handler.waitFor([&] { return c.handler.errors.size() == 1; }));
    EXPECT_EQ(c.handler.errors[0], makeNetworkError(SessionFailed));
    // The handler hears first; the close follows on the same thread.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !c.session->isRunning(); }));
    EXPECT_TRUE(c.handler.messages.empty());
}

TEST(TcpSession, EndOfStreamIsReportedOnceAsEndOfFile)
{
    Connected c;
    c.peer->close();
    ASSERT_TRUE(c.handler.waitFor([&] { return c.handler.errors.size() == 1; }));
    EXPECT_EQ(c.handler.errors[0].message(), "End of file");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !c.session->isRunning(); }));
    // The close was carried out: the registry let the session go.
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] { return !NetworkManager::instance().tcpClient()->sessions()->find(c.session->id()); }));
    c.session->fail(makeNetworkError(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::lock_guard<std::mutex> lock(c.handler.mutex);
    EXPECT_EQ(c.handler.errors.size(), 1u);
}

TEST(TcpSession, SendsFramesInCallOrderWithFreshStringTables)
{
    Connected c;
    core::Amf first = amfObject({{"cmd", "ping"}, {"a", "repeat"}, {"b", "repeat"}});
    core::Amf second = amfObject({{"cmd", "ping"}, {"c", "repeat"}});
    for (int i = 0; i < 20; ++i)
        c.session->sendAmf(i % 2 ? second : first);
    for (int i = 0; i < 20; ++i) {
        std::vector<uint8_t> payload = c.peer->readFrame();
        const core::Amf& expected = i % 2 ? second : first;
        EXPECT_EQ(payload, amfBytes(expected)) << i;
        core::Amf decoded;
        EXPECT_GT(decoded.decode(payload.data(), int32_t(payload.size())), 0);
        EXPECT_EQ(decoded, expected);
    }
}

TEST(TcpSession, CloseIsIdempotentAndDropsLaterSends)
{
    Connected c;
    c.session->close();
    c.session->close();
    EXPECT_FALSE(c.session->isRunning());
    c.session->sendAmf(amfObject({{"cmd", "x"}}));
    // The peer sees the connection end without a frame.
    EXPECT_TRUE(c.peer->readFrame().empty());
    std::lock_guard<std::mutex> lock(c.handler.mutex);
    EXPECT_TRUE(c.handler.errors.empty());
}

TEST(TcpSession, ConnectFailureLeavesTheSessionUnregistered)
{
    RecordingAmfHandler handler;
    int port;
    {
        testsupport::TcpTestServer server;
        port = server.port();
    }
    auto tcp = NetworkManager::instance().tcpClient();
    auto session = std::make_shared<TcpSession>(tcp, &handler);
    std::atomic<bool> resolveFailed{false};
    tcp->connect(session, "127.0.0.1", port, [&](const std::error_condition&) { resolveFailed = true; });
    testsupport::pumpFor(0.2);
    EXPECT_FALSE(session->isRunning());
    EXPECT_FALSE(resolveFailed);
    // Not registered; sessions of earlier tests may still be winding down.
    EXPECT_EQ(tcp->sessions()->find(session->id()), nullptr);
    EXPECT_TRUE(handler.started.empty());
    EXPECT_TRUE(handler.errors.empty());

    // A name that does not resolve is handed to the caller's callback.
    auto other = std::make_shared<TcpSession>(tcp, &handler);
    tcp->connect(other, "no-such-host.invalid", port, [&](const std::error_condition&) { resolveFailed = true; });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return resolveFailed.load(); }));
}
