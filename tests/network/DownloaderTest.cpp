#include "app/Dispatcher.h"
#include "network/Downloader.h"
#include "network/NetworkError.h"
#include "network/NetworkManager.h"

#include "support/LoopbackHttp.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace Vesku::Network;
using testsupport::HttpExchange;
using testsupport::HttpRequest;
using testsupport::HttpTestServer;

namespace {

struct Result {
    std::error_condition condition;
    std::shared_ptr<FileHandle> file;
};

struct Collector {
    std::vector<Result> results;
    Downloader::Completion completion()
    {
        return [this](const std::error_condition& c, const std::shared_ptr<FileHandle>& f) {
            EXPECT_TRUE(Vesku::Thread::Dispatcher::instance().isMainThread());
            results.push_back({c, f});
        };
    }
};

// Counts the bytes on the network thread, as a resource processor would
// parse them.
Downloader::Processor sizeProcessor()
{
    return [](const std::vector<uint8_t>& bytes, const ResourcesNeedData::Need&) -> boost::any {
        return bytes.size();
    };
}

URI networkFile(const HttpTestServer& server, const std::string& path)
{
    return URI(path, "", server.url(""));
}

std::string text(const FileHandle& f) { return std::string(f.data->begin(), f.data->end()); }

std::string body(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = char('a' + i % 26);
    return s;
}

} // namespace

TEST(Downloader, SuccessNotFoundAndResume)
{
    const std::string file = body(3000);
    HttpTestServer server([&](const HttpRequest& r, HttpExchange& x) {
        if (r.target == "/missing.png") {
            x.respond(404, "error page");
            return;
        }
        std::string range = r.header("range");
        if (range == "bytes=1000-") {
            x.respond(206, file.substr(1000), {{"Content-Range", "bytes 1000-2999/3000"}});
            return;
        }
        x.respond(200, file);
    });
    Collector c;
    auto& dl = Downloader::instance();
    dl->download(networkFile(server, "/a.png"), std::string("tag"), ResourcesNeedData::Yes(), c.completion(),
                 sizeProcessor());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return c.results.size() == 1; }));
    dl->download(networkFile(server, "/missing.png"), boost::none, ResourcesNeedData::No(), c.completion(),
                 sizeProcessor());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return c.results.size() == 2; }));
    dl->download(networkFile(server, "/a.png"), boost::none, ResourcesNeedData::Yes(), c.completion(),
                 sizeProcessor(), 1000);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return c.results.size() == 3; }));

    EXPECT_FALSE(c.results[0].condition);
    EXPECT_EQ(text(*c.results[0].file), file);
    EXPECT_EQ(*c.results[0].file->tag, "tag");
    EXPECT_EQ(boost::any_cast<size_t>(c.results[0].file->result), 3000u);
    EXPECT_EQ(c.results[0].file->location.path, "/a.png");

    // An error page is no file data.
    EXPECT_EQ(c.results[1].condition, makeHttpError(404));
    EXPECT_EQ(text(*c.results[1].file), "");
    EXPECT_EQ(c.results[1].file->status, 404);
    EXPECT_EQ(c.results[1].file->needData.which(), 0);
    EXPECT_EQ(c.results[0].file->status, 200);
    EXPECT_EQ(c.results[0].file->contentLength, 3000);
    EXPECT_EQ(c.results[2].file->status, 206);
    EXPECT_EQ(c.results[2].file->contentRange, "bytes 1000-2999/3000");

    EXPECT_FALSE(c.results[2].condition);
    EXPECT_EQ(text(*c.results[2].file), file.substr(1000));
    auto requests = server.requests();
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_TRUE(requests[0].header("range").empty());
    EXPECT_EQ(requests[2].header("range"), "bytes=1000-");
}

TEST(Downloader, StallTimesOutButASlowTrickleDoesNot)
{
    HttpTestServer server([&](const HttpRequest& r, HttpExchange& x) {
        x.write("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(r.target == "/stall" ? 20 : 40) + "\r\n\r\n");
        if (r.target == "/stall") {
            x.write("0123456789");
            x.pause(60);
            return;
        }
        // Two seconds in all, twice the time-out, a byte every 50 ms.
        for (int i = 0; i < 40; ++i) {
            x.write(std::string(1, char('A' + i % 20)));
            x.pause(0.05);
        }
    });
    Collector c;
    auto& dl = Downloader::instance();
    // A second: long beside the trickle's gaps even when the machine is busy
    // or the network thread still works off an earlier test's traffic.
    dl->setInactivityTimeout(1000);
    dl->download(networkFile(server, "/trickle"), boost::none, ResourcesNeedData::Yes(), c.completion(), nullptr);
    dl->download(networkFile(server, "/stall"), boost::none, ResourcesNeedData::Yes(), c.completion(), nullptr);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return c.results.size() == 2; }));
    // The stalled one ends first, with what it had.
    EXPECT_EQ(c.results[0].condition, std::make_error_condition(std::errc::timed_out));
    EXPECT_EQ(text(*c.results[0].file), "0123456789");
    EXPECT_FALSE(c.results[1].condition);
    EXPECT_EQ(text(*c.results[1].file), "ABCDEFGHIJKLMNOPQRSTABCDEFGHIJKLMNOPQRST");
    // The stalled transfer itself is stopped soon after: nothing else runs.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return dl->activeCount() == 0; }));
    dl->setInactivityTimeout(Downloader::InactivitySeconds * 1000);
}

TEST(Downloader, AtMostFiveAtOnceAndCancelAll)
{
    std::mutex m;
    std::set<std::string> released;
    HttpTestServer server([&](const HttpRequest& r, HttpExchange& x) {
        while (!x.pause(0.01)) {
            std::lock_guard<std::mutex> lock(m);
            if (released.count(r.target))
                break;
        }
        x.respond(200, r.target);
    });
    Collector c;
    auto& dl = Downloader::instance();
    for (int i = 0; i < 7; ++i)
        dl->download(networkFile(server, "/f" + std::to_string(i)), boost::none, ResourcesNeedData::No(),
                     c.completion(), nullptr);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return server.requests().size() == 5; }));
    testsupport::pumpFor(0.2);
    EXPECT_EQ(server.requests().size(), 5u);
    {
        std::lock_guard<std::mutex> lock(m);
        released.insert("/f2");
    }
    // A freed place is taken at once by the next waiting request.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return c.results.size() == 1 && server.requests().size() == 6; }));
    EXPECT_EQ(text(*c.results[0].file), "/f2");
    EXPECT_EQ(server.requests()[5].target, "/f5");

    NetworkManager::instance().post([&] { dl->cancelAll(); });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return c.results.size() == 6; }));
    for (size_t i = 1; i < 6; ++i)
        EXPECT_EQ(c.results[i].condition, makeCurlEasyError(CURLE_ABORTED_BY_CALLBACK)) << i;
    // The one still waiting was forgotten without a call.
    testsupport::pumpFor(0.3);
    EXPECT_EQ(c.results.size(), 6u);
    EXPECT_EQ(server.requests().size(), 6u);
}

// A download written to a file as it arrives: a resume continues the file
// only with an answer of the version it began with ("If-Range"), another
// version starts the file again or is refused; a length past the bound is
// refused before a byte is written.
TEST(Downloader, SpooledFilesKeepToOneVersionAndTheBound)
{
    const std::string file = body(3000);
    HttpTestServer server([&](const HttpRequest& r, HttpExchange& x) {
        const std::string range = r.header("range");
        const std::string ifRange = r.header("if-range");
        const std::string etag = r.target == "/careless" ? "\"b\"" : "\"a\"";
        if (range == "bytes=1000-" && (ifRange == etag || r.target == "/careless")) {
            x.respond(206, file.substr(1000), {{"Content-Range", "bytes 1000-2999/3000"}, {"ETag", etag}});
            return;
        }
        x.respond(200, file, {{"ETag", etag}});
    });
    testsupport::TempDir dir;
    const std::string spool = dir.file("parts/x");
    Collector c;
    auto& dl = Downloader::instance();
    auto request = [&](const std::string& path, int64_t from, const std::string& etag) {
        Downloader::Request r;
        r.location = networkFile(server, path);
        r.needData = ResourcesNeedData::Yes();
        r.completion = c.completion();
        r.processor = sizeProcessor();
        r.resumeFrom = from;
        r.spoolPath = spool;
        r.etag = etag;
        dl->download(r);
        const size_t n = c.results.size() + 1;
        EXPECT_TRUE(testsupport::pumpUntil([&] { return c.results.size() == n; }));
        return c.results.back();
    };

    Result whole = request("/v", 0, "");
    EXPECT_FALSE(whole.condition);
    EXPECT_EQ(testsupport::readFile(spool), file);
    EXPECT_EQ(text(*whole.file), file);
    EXPECT_EQ(whole.file->etag, "\"a\"");
    EXPECT_EQ(whole.file->fileSize, 3000);

    // The first 1000 bytes and a broken attempt's rest: continued at 1000.
    testsupport::writeFile(spool, file.substr(0, 1000) + "broken");
    Result resumed = request("/v", 1000, "\"a\"");
    EXPECT_FALSE(resumed.condition);
    EXPECT_EQ(resumed.file->status, 206);
    EXPECT_EQ(resumed.file->received, 2000);
    EXPECT_EQ(testsupport::readFile(spool), file);
    EXPECT_EQ(text(*resumed.file), file);
    EXPECT_EQ(boost::any_cast<size_t>(resumed.file->result), 3000u);

    // The server has another version than the one asked for: all of it.
    testsupport::writeFile(spool, std::string(1000, 'x'));
    Result restarted = request("/v", 1000, "\"old\"");
    EXPECT_FALSE(restarted.condition);
    EXPECT_EQ(restarted.file->status, 200);
    EXPECT_EQ(testsupport::readFile(spool), file);

    // A server that continues another version anyway is refused.
    testsupport::writeFile(spool, file.substr(0, 1000));
    Result refused = request("/careless", 1000, "\"a\"");
    EXPECT_EQ(refused.condition, makeNetworkError(SessionFailed));
    EXPECT_TRUE(refused.file->changed);
    EXPECT_EQ(refused.file->received, 0);
    EXPECT_EQ(testsupport::readFile(spool), file.substr(0, 1000));

    // 3000 announced against a bound of 2000: nothing written.
    boost::filesystem::remove(spool);
    dl->setMaxFileSize(2000);
    Result tooLarge = request("/v", 0, "");
    dl->setMaxFileSize(Downloader::MaxFileSize);
    EXPECT_EQ(tooLarge.condition, makeResourceError(FileTooLarge));
    EXPECT_EQ(tooLarge.file->received, 0);
    EXPECT_TRUE(tooLarge.file->data->empty());
    EXPECT_FALSE(boost::filesystem::exists(spool));
}
