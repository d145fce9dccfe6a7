#include "support/LocalServerProcess.h"
#include "support/TestSupport.h"
#include "support/WorldServerClient.h"

#include "core/Amf.h"
#include "network/CurlClient.h"
#include "network/Downloader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using testsupport::binaryDir;
using testsupport::decodeAmf;
using testsupport::fetchWithDownloader;
using testsupport::LocalServerProcess;
using testsupport::readFile;
using testsupport::TempDir;

namespace world_server_test {

// The local server on the small world with a scenario of file faults and a
// request log; the downloader trusts its test authority while it runs.
struct WorldServer {
    TempDir dir;
    std::string log = dir.file("requests.log");
    std::unique_ptr<LocalServerProcess> server;
    core::Amf enter;
    std::string host;

    explicit WorldServer(const std::string& faults = "{}")
    {
        testsupport::writeFile(dir.file("scenario.json"),
                               "{\"requestLog\": \"" + log + "\", \"fileFaults\": " + faults + "}");
        server = std::make_unique<LocalServerProcess>(
            std::vector<std::string>{"--world", binaryDir() + "/worlds/small", "--scenario", dir.file("scenario.json")});
        Vesku::Network::CurlClient::setCaBundle(server->caFile());
        enter = testsupport::enterOverHttps(*server);
        host = enter["game_domain"].toString();
    }
    ~WorldServer() { Vesku::Network::CurlClient::setCaBundle(""); }

    // The lines of the request log, each "METHOD PATH QUERY RANGE STATUS".
    std::vector<std::string> requests() const
    {
        return testsupport::readLines(log);
    }
};

core::Amf smallConfig()
{
    const std::string bytes = readFile(binaryDir() + "/worlds/small/data/config.amf");
    return decodeAmf(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::string tableAddress(const std::string& key, int32_t mtime)
{
    return "/data/amf/" + key + ".amf?ux=" + std::to_string(mtime);
}


TEST(WorldServer, EnterReplyNamesTheWorldOverHttps)
{
    WorldServer w;
    ASSERT_TRUE(w.server->running());
    EXPECT_EQ(w.host, "https://127.0.0.1:" + std::to_string(w.server->httpsPort()));
    const std::string config = w.enter["config"].toString();
    EXPECT_EQ(config.rfind("/data/config.amf?ux=", 0), 0u) << config;
    EXPECT_EQ(w.enter["swf_path"].toString(), "/data/swf/");
    const core::Amf expected = smallConfig();
    EXPECT_EQ(w.enter["dataFiles"].toString(),
              tableAddress("dataFiles", expected["templates"]["dataFiles"]["mtime"].toInt()));

    const auto doc = fetchWithDownloader(w.host, config);
    ASSERT_TRUE(doc.ok);
    EXPECT_TRUE(decodeAmf(doc.bytes) == expected);
    const auto list = fetchWithDownloader(w.host, w.enter["dataFiles"].toString());
    ASSERT_TRUE(list.ok);
    EXPECT_GE(decodeAmf(list.bytes)["files"].memberCount(), 20u);
    const auto promo = fetchWithDownloader(w.host, "/data/video/promo_desktop.mp4");
    EXPECT_TRUE(promo.ok);
    EXPECT_EQ(promo.bytes.size(), readFile(binaryDir() + "/worlds/small/data/video/promo_desktop.mp4").size());
}

TEST(WorldServer, TablesOnlyUnderTheListedMtime)
{
    WorldServer w;
    const int32_t mtime = smallConfig()["templates"]["areas"]["mtime"].toInt();
    struct Case {
        std::string address;
        int32_t status;
    };
    const Case cases[] = {
        {tableAddress("areas", mtime), 200},
        {tableAddress("areas", mtime + 1), 404},
        {"/data/amf/areas.amf", 404},
        {"/data/amf/areas.amf?x=1&ux=" + std::to_string(mtime), 200},
        {tableAddress("noSuchTable", mtime), 404},
    };
    for (const Case& c : cases) {
        const auto f = fetchWithDownloader(w.host, c.address);
        EXPECT_EQ(f.status, c.status) << c.address;
        EXPECT_EQ(f.ok, c.status == 200) << c.address;
    }
    // The same over plain HTTP.
    const std::string http = "http://127.0.0.1:" + std::to_string(w.server->httpPort());
    EXPECT_EQ(fetchWithDownloader(http, cases[0].address).status, 200);
    EXPECT_EQ(fetchWithDownloader(http, cases[1].address).status, 404);
    const auto f = fetchWithDownloader(w.host, tableAddress("areas", mtime));
    EXPECT_EQ(f.bytes.size(), readFile(binaryDir() + "/worlds/small/data/amf/areas.amf").size());
    const auto lines = w.requests();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "GET /data/amf/areas.amf ux=" + std::to_string(mtime) + " - 200");
    EXPECT_EQ(lines[1], "GET /data/amf/areas.amf ux=" + std::to_string(mtime + 1) + " - 404");
    EXPECT_EQ(lines[2], "GET /data/amf/areas.amf - - 404");
}

TEST(WorldServer, FaultModesPerPath)
{
    const core::Amf config = smallConfig();
    const std::string npcs = "/data/amf/npcs.amf";
    const std::string slots = "/data/amf/slots.amf";
    const std::string areas = "/data/amf/areas.amf";
    const std::string items = "/data/amf/itemTpls.amf";
    const std::string levels = "/data/amf/levels.amf";
    WorldServer w("{\"" + npcs + "\": {\"status\": 500, \"times\": 1}, \"" + slots + "\": {\"status\": 500}, \"" +
                  areas + "\": {\"cutAfter\": 10, \"times\": 1}, \"" + items + "\": {\"stall\": true}, \"" + levels +
                  "\": {\"status\": 404}}");
    auto address = [&](const std::string& path) {
        const std::string key = path.substr(10, path.size() - 14);
        return tableAddress(key, config["templates"][key]["mtime"].toInt());
    };
    // 500 once, then the file.
    EXPECT_EQ(fetchWithDownloader(w.host, address(npcs)).status, 500);
    EXPECT_TRUE(fetchWithDownloader(w.host, address(npcs)).ok);
    // 500 always.
    EXPECT_EQ(fetchWithDownloader(w.host, address(slots)).status, 500);
    EXPECT_EQ(fetchWithDownloader(w.host, address(slots)).status, 500);
    // A body cut after 10 bytes fails; the next answer is whole.
    const auto cut = fetchWithDownloader(w.host, address(areas));
    EXPECT_FALSE(cut.ok);
    const auto whole = fetchWithDownloader(w.host, address(areas));
    EXPECT_TRUE(whole.ok);
    EXPECT_FALSE(decodeAmf(whole.bytes).isUndefined());
    // 404 for a listed table.
    EXPECT_EQ(fetchWithDownloader(w.host, address(levels)).status, 404);
    // A stall ends in the downloader's time-out.
    Vesku::Network::Downloader::instance()->setInactivityTimeout(1000);
    const auto stalled = fetchWithDownloader(w.host, address(items));
    Vesku::Network::Downloader::instance()->setInactivityTimeout(Vesku::Network::Downloader::InactivitySeconds * 1000);
    EXPECT_FALSE(stalled.ok);
    EXPECT_TRUE(stalled.bytes.empty());

    const auto lines = w.requests();
    ASSERT_EQ(lines.size(), 8u);
    const std::string q = " ux=" + std::to_string(config["templates"]["npcs"]["mtime"].toInt()) + " - ";
    EXPECT_EQ(lines[0], "GET " + npcs + q + "500");
    EXPECT_EQ(lines[1], "GET " + npcs + q + "200");
    EXPECT_EQ(lines[7].substr(0, 4 + items.size()), "GET " + items);
}

} // namespace world_server_test
