#include "app/LogRecord.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "network/AmfCurlSession.h"
#include "network/CurlClient.h"
#include "network/CurlSession.h"
#include "network/HandledCurlSession.h"
#include "network/NetworkError.h"
#include "network/NetworkManager.h"

#include "NetworkTestSupport.h"
#include "support/LoopbackHttp.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <unordered_set>

using namespace Vesku::Network;
using testsupport::HttpExchange;
using testsupport::HttpRequest;
using testsupport::HttpTestServer;

namespace {

struct RecordingCurlHandler : CurlSessionHandler {
    size_t onData(const char* data, size_t count, const std::shared_ptr<Session>&) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        body.append(data, count);
        return count;
    }
    void onSessionFinished(const std::shared_ptr<Session>&) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        bodies.push_back(body);
        body.clear();
        cv.notify_all();
    }
    void onSessionError(const std::shared_ptr<Session>&, const std::error_condition& c) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        errors.push_back(c);
        bodies.push_back(body);
        body.clear();
        cv.notify_all();
    }
    bool waitEnded(size_t n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(60), [&] { return bodies.size() >= n; });
    }
    std::mutex mutex;
    std::condition_variable cv;
    std::string body;
    std::vector<std::string> bodies;
    std::vector<std::error_condition> errors;
};

std::shared_ptr<HandledCurlSession> makeSession(const std::string& url, CurlSessionHandler* handler,
                                                const std::vector<std::string>& cookies = {}, bool binary = true)
{
    std::shared_ptr<HandledCurlSession> session;
    createHandledCurlSession(session, NetworkManager::instance().curlClient(), url, handler, cookies, binary, 0);
    return session;
}

void send(Session& s, const std::string& body)
{
    s.send(reinterpret_cast<const uint8_t*>(body.data()), body.size());
}

// Lets posted closures (closes, handle clean-ups) run before the test ends.
void settle()
{
    std::atomic<bool> done{false};
    NetworkManager::instance().post([&] { done = true; });
    testsupport::pumpUntil([&] { return done.load(); });
}

} // namespace

TEST(CurlSession, RequestsRunInOrderOnOneHandleAndAnEmptyBodyIsAGet)
{
    HttpTestServer server([](const HttpRequest& r, HttpExchange& x) { x.respond(200, r.method + ":" + r.body); });
    RecordingCurlHandler handler;
    auto session = makeSession(server.url("/cmd"), &handler, {"a=1", "b=2", "bad=x\r\nEvil: 1", "c"});
    send(*session, "first");
    send(*session, "");
    send(*session, "third");
    ASSERT_TRUE(handler.waitEnded(3));
    EXPECT_EQ(handler.bodies, (std::vector<std::string>{"POST:first", "GET:", "POST:third"}));
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    // One handle, one kept-alive connection.
    EXPECT_EQ(requests[0].connection, requests[2].connection);
    EXPECT_EQ(requests[0].header("content-type"), "application/octet-stream");
    EXPECT_EQ(requests[0].header("cookie"), "a=1;b=2;c;");
    EXPECT_TRUE(requests[0].header("evil").empty());
    EXPECT_TRUE(requests[0].header("accept-encoding").empty());
    EXPECT_EQ(session->cookies, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
    session->close();
    settle();
}

TEST(CurlSession, FormEncodingAndHeader)
{
    HttpTestServer server([](const HttpRequest& r, HttpExchange& x) { x.respond(200, r.body); });
    RecordingCurlHandler handler;
    auto session = makeSession(server.url("/form"), &handler, {}, false);
    CurlSession::postForm(*session, {{"k", "a b/\xD0~+&"}});
    ASSERT_TRUE(handler.waitEnded(1));
    EXPECT_EQ(handler.bodies[0], "k=a%20b/%D0~%2B%26");
    EXPECT_EQ(server.requests()[0].header("content-type"), "application/x-www-form-urlencoded");
    // No cookies: no "Cookie:" line at all, not an empty one.
    EXPECT_EQ(server.requests()[0].headers.count("cookie"), 0u);
    session->close();
    settle();

    std::string out;
    for (char c : std::string("Az09-._/~ \x01\xFF"))
        Http::appendUrlEncoded(c, out);
    EXPECT_EQ(out, "Az09-._/~%20%01%FF");
}

TEST(CurlSession, ErrorStatusFailsAndDropsQueuedRequestsRedirectIsNotFollowed)
{
    HttpTestServer server([](const HttpRequest& r, HttpExchange& x) {
        if (r.target == "/missing")
            x.respond(404, "no such page");
        else if (r.target == "/moved")
            x.respond(302, "moved body", {{"Location", "/elsewhere"}});
        else
            x.respond(304, "");
    });
    RecordingCurlHandler handler;
    auto missing = makeSession(server.url("/missing"), &handler);
    send(*missing, "a");
    send(*missing, "b");
    ASSERT_TRUE(handler.waitEnded(1));
    EXPECT_EQ(handler.errors.at(0), makeHttpError(404));
    EXPECT_EQ(handler.errors[0].message(), "not found");
    EXPECT_EQ(handler.bodies[0], "no such page");
    settle();
    EXPECT_FALSE(missing->isRunning());
    // A send on the failed (closed) session starts no request either.
    send(*missing, "c");

    auto moved = makeSession(server.url("/moved"), &handler);
    send(*moved, "");
    ASSERT_TRUE(handler.waitEnded(2));
    EXPECT_EQ(handler.bodies[1], "moved body");
    auto notModified = makeSession(server.url("/same"), &handler);
    send(*notModified, "");
    ASSERT_TRUE(handler.waitEnded(3));
    EXPECT_EQ(handler.errors.size(), 1u);
    testsupport::pumpFor(0.1);
    // The body queued behind the 404 never left, nor the later one.
    auto requests = server.requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](const HttpRequest& r) { return r.target == "/missing"; }), 1);
    moved->close();
    notModified->close();
    settle();
}

TEST(CurlSession, OnlyHttpAndHttpsAreAllowed)
{
    // Endpoints come from servers: a "file://" one must not read the disk,
    // nor any other scheme reach another kind of service.
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("secret.txt"), "local file contents");
    for (const std::string& url : {"file://" + dir.file("secret.txt"), std::string("FILE://") + dir.file("secret.txt"),
                                   std::string("ftp://127.0.0.1:1/x"), std::string("dict://127.0.0.1:1/x"),
                                   std::string("gopher://127.0.0.1:1/x"), std::string("telnet://127.0.0.1:1")}) {
        RecordingCurlHandler handler;
        auto session = makeSession(url, &handler);
        send(*session, "");
        ASSERT_TRUE(handler.waitEnded(1)) << url;
        ASSERT_EQ(handler.errors.size(), 1u) << url;
        EXPECT_EQ(handler.errors[0], makeCurlEasyError(CURLE_UNSUPPORTED_PROTOCOL)) << url;
        EXPECT_TRUE(handler.bodies[0].empty()) << url;
        settle();
    }
    // An AMF session (the account script's kind) is refused the same way.
    RecordingAmfHandler amf;
    auto script = AmfCurlSession::create(NetworkManager::instance().curlClient(), "file://" + dir.file("secret.txt"),
                                         &amf, {}, false);
    script->send(std::vector<uint8_t>{'x'});
    ASSERT_TRUE(amf.waitFor([&] { return !amf.errors.empty(); }));
    EXPECT_EQ(amf.errors[0], makeCurlEasyError(CURLE_UNSUPPORTED_PROTOCOL));
    EXPECT_TRUE(amf.messages.empty());
    settle();
}

TEST(CurlSession, ConnectionRefusedIsAnEasyError)
{
    int port;
    {
        testsupport::TcpTestServer closed;
        port = closed.port();
    }
    RecordingCurlHandler handler;
    auto session = makeSession("http://127.0.0.1:" + std::to_string(port) + "/", &handler);
    send(*session, "");
    ASSERT_TRUE(handler.waitEnded(1));
    EXPECT_EQ(handler.errors.at(0), makeCurlEasyError(CURLE_COULDNT_CONNECT));
    settle();
}

TEST(CurlSession, TlsVerifiesAgainstTheSystemSetPlusTheConfiguredAuthority)
{
    testsupport::TempDir dir;
    testsupport::TestCertificates certs = testsupport::makeTestCertificates(dir.path());
    HttpTestServer server([](const HttpRequest&, HttpExchange& x) { x.respond(200, "secret"); }, &certs);
    RecordingCurlHandler handler;

    CurlClient::setCaBundle("");
    auto untrusted = makeSession(server.url("/"), &handler);
    send(*untrusted, "");
    ASSERT_TRUE(handler.waitEnded(1));
    EXPECT_EQ(handler.errors.at(0), makeCurlEasyError(CURLE_PEER_FAILED_VERIFICATION));

    CurlClient::setCaBundle(certs.caFile);
    auto trusted = makeSession(server.url("/"), &handler);
    send(*trusted, "");
    ASSERT_TRUE(handler.waitEnded(2));
    EXPECT_EQ(handler.bodies[1], "secret");
    EXPECT_EQ(handler.errors.size(), 1u);

    // The certificate names localhost only: the same server reached by its
    // address fails the host-name check.
    auto wrongName = makeSession("https://127.0.0.1:" + std::to_string(server.port()) + "/", &handler);
    send(*wrongName, "");
    ASSERT_TRUE(handler.waitEnded(3));
    ASSERT_EQ(handler.errors.size(), 2u);
    EXPECT_EQ(handler.errors[1], makeCurlEasyError(CURLE_PEER_FAILED_VERIFICATION));
    CurlClient::setCaBundle("");
    trusted->close();
    settle();
}

TEST(CurlSession, CookiesCompareByNameIgnoringCase)
{
    std::unordered_set<Http::Cookie, Http::CookieHash> set;
    set.insert({"Account", "1"});
    set.insert({"account", "2"});
    set.insert({"user", "3"});
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.find({"ACCOUNT", ""})->value, "1");
    EXPECT_EQ(Http::CookieHash()({"ab", ""}), Http::CookieHash()({"AB", "x"}));
}

TEST(AmfCurlSession, RepliesDecodeAndSetAccountCookies)
{
    core::Amf reply = amfObject({{"ok", true}, {"setCookie[user]", 5}, {"setCookie[account]", "acc"}});
    HttpTestServer server([&](const HttpRequest& r, HttpExchange& x) {
        if (r.target == "/bad")
            x.respond(200, "<html>not amf");
        else if (r.target == "/empty")
            x.respond(200, "");
        else if (r.target == "/cut") {
            auto bytes = amfBytes(amfObject({{"status", true}, {"key", "enter-key-77"}, {"setCookie[account]", "acc-99"}}));
            x.respond(200, std::string(bytes.begin(), bytes.end() - 2));
        }
        else if (r.target == "/evil")
            x.respond(200, std::string(reinterpret_cast<const char*>(amfBytes(amfObject({{"setCookie[user]", "x;y=1"}})).data()),
                                       amfBytes(amfObject({{"setCookie[user]", "x;y=1"}})).size()));
        else {
            auto bytes = amfBytes(reply);
            x.respond(200, std::string(bytes.begin(), bytes.end()));
        }
    });
    struct LogRecords : EventListener {
        void onEvent(Evt, EventDispatcher*, const EventParams& p) override
        {
            if (auto r = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(p, "record"))
                records.push_back(*r);
        }
        std::vector<std::shared_ptr<Vesku::Log::Record>> records;
    } logs;
    Model::instance()->addListener(Evt::LogRecord, &logs);
    RecordingAmfHandler handler;
    auto curl = NetworkManager::instance().curlClient();
    auto session = AmfCurlSession::create(curl, server.url("/script"), &handler, {}, true);
    session->sendAmf(amfObject({{"cmd", "x"}}));
    ASSERT_TRUE(handler.waitFor([&] { return handler.messages.size() == 1; }));
    EXPECT_EQ(handler.messages[0].value, reply);
    EXPECT_FALSE(handler.messages[0].condition);
    EXPECT_EQ(session->cookies["user"], "5");
    EXPECT_EQ(session->cookies["account"], "acc");
    // The request carried exactly the encoded value.
    EXPECT_EQ(server.requests()[0].body, std::string(reinterpret_cast<const char*>(amfBytes(amfObject({{"cmd", "x"}})).data()),
                                                     amfBytes(amfObject({{"cmd", "x"}})).size()));

    auto evil = AmfCurlSession::create(curl, server.url("/evil"), &handler, {}, true);
    evil->sendAmf(core::Amf(1));
    ASSERT_TRUE(handler.waitFor([&] { return handler.messages.size() == 2; }));
    EXPECT_EQ(evil->cookies.count("user"), 0u);

    auto bad = AmfCurlSession::create(curl, server.url("/bad"), &handler, {}, true);
    bad->sendAmf(core::Amf(1));
    ASSERT_TRUE(handler.waitFor([&] { return handler.messages.size() == 3; }));
    EXPECT_EQ(handler.messages[2].condition, makeNetworkError(5));
    EXPECT_TRUE(handler.messages[2].value.isUndefined());
    // Its size and, being text, its masked start are logged as an error
    // record.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return logs.records.size() == 1; }));
    EXPECT_EQ(logs.records[0]->category, 1);
    EXPECT_EQ(*logs.records[0]->title, "AmfCurlSession::processReceiveBuffer_ ERROR:");
    EXPECT_EQ(logs.records[0]->bodyText(), "[13 bytes] <html>not amf");

    // A reply without a body is a failure too, not a request left
    // unanswered; a cut one logs its size, never its key or cookie.
    auto empty = AmfCurlSession::create(curl, server.url("/empty"), &handler, {}, true);
    empty->sendAmf(core::Amf(1));
    ASSERT_TRUE(handler.waitFor([&] { return handler.messages.size() == 4; }));
    EXPECT_EQ(handler.messages[3].condition, makeNetworkError(5));
    EXPECT_TRUE(handler.messages[3].value.isUndefined());
    auto cut = AmfCurlSession::create(curl, server.url("/cut"), &handler, {}, true);
    cut->sendAmf(core::Amf(1));
    ASSERT_TRUE(handler.waitFor([&] { return handler.messages.size() == 5; }));
    EXPECT_EQ(handler.messages[4].condition, makeNetworkError(5));
    EXPECT_EQ(cut->cookies.count("account"), 0u);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return logs.records.size() == 3; }));
    EXPECT_EQ(logs.records[1]->bodyText(), "[0 bytes]");
    EXPECT_EQ(logs.records[2]->bodyText().find("enter-key-77"), std::string::npos);
    EXPECT_EQ(logs.records[2]->bodyText().find("acc-99"), std::string::npos);
    EXPECT_EQ(logs.records[2]->bodyText().rfind("[", 0), 0u);
    session->close();
    evil->close();
    bad->close();
    empty->close();
    cut->close();
    settle();
    Model::instance()->removeListener(Evt::LogRecord, &logs);
}

TEST(LuaSrvSession, FramesAcrossRepliesZeroFramesAndEmptyReplies)
{
    core::Amf a = amfObject({{"n", 1}});
    core::Amf b = amfObject({{"n", 2}});
    core::Amf c = amfObject({{"n", 3}, {"s", std::string(100, 'c')}});
    std::string fa = testsupport::frameBytes(amfBytes(a));
    std::string fb = testsupport::frameBytes(amfBytes(b));
    std::string fc = testsupport::frameBytes(amfBytes(c));
    std::vector<std::string> replies = {fa + testsupport::lengthField(0) + fb + fc.substr(0, 3), "", fc.substr(3),
                                        testsupport::frameBytes({0x06, 0x07, 'a'}) + fa};
    std::atomic<size_t> next{0};
    HttpTestServer server([&](const HttpRequest&, HttpExchange& x) {
        size_t i = next.fetch_add(1);
        x.respond(200, i < replies.size() ? replies[i] : std::string());
    });
    RecordingAmfHandler handler;
    auto poll = LuaSrvSession::create(NetworkManager::instance().curlClient(), server.url("/poll"), &handler, {});
    for (size_t i = 0; i < replies.size(); ++i)
        poll->send(std::vector<uint8_t>(1, 0));
    ASSERT_TRUE(handler.waitFor([&] { return handler.messages.size() == 5; }));
    EXPECT_EQ(handler.messages[0].value, a);
    EXPECT_EQ(handler.messages[1].value, b);
    EXPECT_EQ(handler.messages[2].value, c);
    EXPECT_EQ(handler.messages[3].condition, makeNetworkError(5));
    EXPECT_EQ(handler.messages[4].value, a);
    EXPECT_FALSE(handler.messages[4].condition);
    EXPECT_EQ(server.requests()[0].body, std::string(1, '\0'));
    poll->close();
    settle();
}

TEST(LuaSrvSession, HostileFrameLengthFailsTheSession)
{
    HttpTestServer server([&](const HttpRequest&, HttpExchange& x) {
        x.respond(200, testsupport::lengthField(0x7FFFFFF0) + "abc");
    });
    RecordingAmfHandler handler;
    auto poll = LuaSrvSession::create(NetworkManager::instance().curlClient(), server.url("/poll"), &handler, {});
    poll->send(std::vector<uint8_t>(1, 0));
    ASSERT_TRUE(handler.waitFor([&] { return handler.errors.size() == 1; }));
    EXPECT_EQ(handler.errors[0], makeNetworkError(SessionFailed));
    // The handler hears of the failure before the session closes on the
    // network thread; a round trip through that thread orders the check.
    settle();
    EXPECT_FALSE(poll->isRunning());
}
