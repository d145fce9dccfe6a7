#include "core/Amf.h"
#include "core/Base64.h"
#include "support/LocalServerProcess.h"
#include "support/WorldServerClient.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

using testsupport::LocalServerProcess;
using testsupport::httpsPost;

namespace {

// A blocking loopback client speaking the game protocol's framing.
class FrameClient {
public:
    explicit FrameClient(int port)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~FrameClient() { ::close(fd_); }
    bool connected() const { return connected_; }

    void send(const core::Amf& v)
    {
        auto body = v.encodeToBytes();
        uint32_t n = htonl(uint32_t(body.size()));
        std::vector<uint8_t> out(4);
        std::memcpy(out.data(), &n, 4);
        out.insert(out.end(), body.begin(), body.end());
        ASSERT_EQ(::write(fd_, out.data(), out.size()), ssize_t(out.size()));
    }

    // Next message, or undefined when the connection closed or nothing came
    // within the wait.
    core::Amf receive(int waitMs = 5000)
    {
        uint8_t h[4];
        if (!readExact(h, 4, waitMs))
            return core::Amf();
        uint32_t n = (uint32_t(h[0]) << 24) | (uint32_t(h[1]) << 16) | (uint32_t(h[2]) << 8) | h[3];
        std::vector<uint8_t> body(n);
        if (n && !readExact(body.data(), n, waitMs))
            return core::Amf();
        core::Amf v;
        if (v.decode(body.data(), int32_t(n)) < 0)
            v = core::Amf("<undecodable>");
        return v;
    }

private:
    bool readExact(uint8_t* p, size_t n, int waitMs)
    {
        while (n) {
            pollfd pfd{fd_, POLLIN, 0};
            if (::poll(&pfd, 1, waitMs) <= 0)
                return false;
            ssize_t r = ::read(fd_, p, n);
            if (r <= 0)
                return false;
            p += r;
            n -= size_t(r);
        }
        return true;
    }
    int fd_;
    bool connected_ = false;
};

core::Amf decodeText(const std::string& s)
{
    core::Amf v;
    v.decode(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
    return v;
}

} // namespace

// Logs the README account in over HTTPS; the script's reply.
core::Amf localServerLogIn(const LocalServerProcess& server)
{
    std::string reply;
    const int status = httpsPost("https://127.0.0.1:" + std::to_string(server.httpsPort()) +
                                     "/auth.php?action=login&output=amf",
                                 "email=player%40tarvenor.local&password=secret&mobile=osx", server.caFile(), "", reply);
    EXPECT_EQ(status, 200);
    return decodeText(reply);
}

TEST(LocalGameServer, LogInEnterAndPlayOverTcp)
{
    LocalServerProcess server;
    ASSERT_TRUE(server.running());
    const std::string base = "https://127.0.0.1:" + std::to_string(server.httpsPort());

    std::string reply;
    core::Amf login = localServerLogIn(server);
    EXPECT_TRUE(login["status"].toBool());
    EXPECT_EQ(login["users"].at(0)["nick"].toString(), "Странник");
    const std::string token = login["setCookie[account]"].toString();
    ASSERT_FALSE(token.empty());

    reply.clear();
    ASSERT_EQ(httpsPost(base + "/auth.php?action=enter&output=amf", "uid=1001", server.caFile(),
                        "account=" + token, reply),
              200);
    core::Amf enter = decodeText(reply);
    ASSERT_TRUE(enter["status"].toBool());
    EXPECT_EQ(enter["port"].toInt(), server.tcpPort());

    FrameClient game(server.tcpPort());
    ASSERT_TRUE(game.connected());
    core::Amf cmd;
    cmd["cmd"] = "enter";
    cmd["key"] = enter["key"].toString();
    cmd["seq"] = 1;
    game.send(cmd);
    core::Amf r = game.receive();
    EXPECT_EQ(r["seq"].toInt(), 1);
    EXPECT_TRUE(r["status"].toBool());
    EXPECT_GT(r["time"].toDouble(), 0.0);

    core::Amf ping;
    ping["cmd"] = "ping";
    game.send(ping);
    r = game.receive();
    EXPECT_FALSE(r.hasKey("seq"));
    EXPECT_GT(r["time"].toDouble(), 0.0);
}

TEST(LocalGameServer, RefusesWrongPasswordAndUnknownKey)
{
    LocalServerProcess server;
    ASSERT_TRUE(server.running());
    std::string reply;
    httpsPost("https://127.0.0.1:" + std::to_string(server.httpsPort()) + "/auth.php?action=login&output=amf",
              "email=player%40tarvenor.local&password=wrong", server.caFile(), "", reply);
    EXPECT_FALSE(decodeText(reply)["status"].toBool());

    FrameClient game(server.tcpPort());
    core::Amf cmd;
    cmd["cmd"] = "enter";
    cmd["key"] = "guess";
    cmd["seq"] = 1;
    game.send(cmd);
    core::Amf r = game.receive();
    EXPECT_FALSE(r["status"].toBool());
    EXPECT_TRUE(r.hasKey("error"));
}

TEST(LocalGameServer, FaultModes)
{
    {
        LocalServerProcess server({"--fault", "drop", "--scenario", "/nonexistent"}, false);
        EXPECT_FALSE(server.running()); // a scenario that cannot be read stops the server
    }
    {
        LocalServerProcess server({"--fault", "drop"}, false);
        ASSERT_TRUE(server.running());
        FrameClient game(server.tcpPort());
        core::Amf cmd;
        cmd["cmd"] = "ping";
        game.send(cmd);
        EXPECT_TRUE(game.receive().isUndefined());
    }
    {
        LocalServerProcess server({"--fault", "malformed"}, false);
        ASSERT_TRUE(server.running());
        FrameClient game(server.tcpPort());
        core::Amf cmd;
        cmd["cmd"] = "ping";
        game.send(cmd);
        EXPECT_EQ(game.receive().toString(), "<undecodable>");
    }
}

TEST(LocalGameServer, EnterOverHttpWithLongPoll)
{
    LocalServerProcess server;
    ASSERT_TRUE(server.running());
    const std::string base = "https://127.0.0.1:" + std::to_string(server.httpsPort());
    std::string reply;
    httpsPost(base + "/auth.php?action=login&output=amf", "email=player%40tarvenor.local&password=secret",
              server.caFile(), "", reply);
    const std::string token = decodeText(reply)["setCookie[account]"].toString();
    reply.clear();
    httpsPost(base + "/auth.php?action=enter&output=amf", "", server.caFile(), "account=" + token, reply);
    core::Amf enter = decodeText(reply);
    const std::string endpoint = enter["http"].toString();
    ASSERT_EQ(endpoint.rfind(base + "/game/", 0), 0u) << endpoint;

    core::Amf cmd;
    cmd["cmd"] = "enter";
    cmd["key"] = enter["key"].toString();
    cmd["seq"] = 1;
    auto bytes = cmd.encodeToBytes();
    reply.clear();
    EXPECT_EQ(httpsPost(endpoint, std::string(bytes.begin(), bytes.end()), server.caFile(), "", reply), 200);

    reply.clear();
    EXPECT_EQ(httpsPost(endpoint, std::string(1, '\0'), server.caFile(), "", reply), 200);
    ASSERT_GE(reply.size(), 4u);
    const auto* p = reinterpret_cast<const uint8_t*>(reply.data());
    const uint32_t n = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    ASSERT_EQ(reply.size(), 4u + n);
    core::Amf framed;
    ASSERT_EQ(framed.decode(p + 4, int32_t(n)), int32_t(n));
    EXPECT_EQ(framed["seq"].toInt(), 1);
    EXPECT_TRUE(framed["status"].toBool());
}

TEST(LocalGameServer, TheBuiltInScenarioHasTwoShardsAndAPlayerState)
{
    LocalServerProcess server;
    ASSERT_TRUE(server.running());
    const std::string base = "https://127.0.0.1:" + std::to_string(server.httpsPort());
    std::string reply;
    const core::Amf login = localServerLogIn(server);
    ASSERT_EQ(login["users"].denseCount(), 2u);
    EXPECT_EQ(login["users"].at(0)["shard"].toString(), "local");
    EXPECT_EQ(login["users"].at(1)["shard"].toString(), "local2");
    const std::string token = login["setCookie[account]"].toString();

    reply.clear();
    ASSERT_EQ(httpsPost(base + "/auth.php?action=enter&output=amf", "uid=1002", server.caFile(),
                        "account=" + token, reply),
              200);
    core::Amf enter = decodeText(reply);
    ASSERT_TRUE(enter["status"].toBool());
    FrameClient game(server.tcpPort());
    core::Amf cmd;
    cmd["cmd"] = "enter";
    cmd["key"] = enter["key"].toString();
    game.send(cmd);
    core::Amf r = game.receive();
    ASSERT_TRUE(r["status"].toBool());
    const core::Amf& info = r["events"].at(0);
    EXPECT_EQ(info["evt"].toString(), "userInfo");
    EXPECT_GT(info["level"].toInt(), 0);
    EXPECT_GT(info["skills"]["beltSize"].toInt(), 0);
    EXPECT_GT(info["items"].memberCount(), 0u);
    // Custom data travel as Base64 of AMF3, as the game server keeps them.
    const core::Amf* settings = info["customData"].find("bottomPanelSettingsMobile");
    ASSERT_TRUE(settings && settings->isString());
    Base64Decoder decoder;
    uint32_t length = 0;
    const uint8_t* bytes = decodeBase64(decoder, settings->str(), &length);
    ASSERT_TRUE(bytes);
    core::Amf value;
    ASSERT_GT(value.decode(bytes, int32_t(length)), 0);
    EXPECT_EQ(value["sliderLeftX"].toInt(), 600);
    EXPECT_EQ(value["belt"].toString(), "belt");
}
