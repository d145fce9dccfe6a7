#include "network/NetworkError.h"
#include "network/SimpleHttpClient.h"

#include "support/LoopbackHttp.h"
#include "support/LoopbackTcp.h"

#include <gtest/gtest.h>

#include <map>

using namespace Vesku::Network;
using testsupport::HttpExchange;
using testsupport::HttpRequest;
using testsupport::HttpTestServer;

namespace {

struct Answers {
    std::vector<std::pair<std::error_condition, std::string>> list;
    SimpleHttpClient::Callback callback()
    {
        return [this](const std::error_condition& c, const std::string& text) { list.push_back({c, text}); };
    }
};

size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
        ++n;
    return n;
}

} // namespace

TEST(SimpleHttpClient, MultipartFieldsAndFileAndStatuses)
{
    HttpTestServer server([](const HttpRequest& r, HttpExchange& x) {
        if (r.target == "/empty")
            x.respond(200, "");
        else if (r.target == "/broken")
            x.respond(500, "<html>oops</html>");
        else
            x.respond(200, "report " + std::to_string(r.body.size()));
    });
    // The requests run side by side on the multi driver: each has its own
    // answer list.
    Answers withFile, fieldsOnly, empty, broken;
    auto& client = SimpleHttpClient::instance();
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0, 1, 2};
    client->sendFile(server.url("/file"), {{"title", "Не работает"}, {"lang", "ru"}}, "screenshot", png,
                     withFile.callback());
    client->sendFile(server.url("/fields"), {{"title", "fields only"}}, "screenshot", {}, fieldsOnly.callback());
    client->sendFile(server.url("/empty"), {}, "screenshot", {}, empty.callback());
    client->sendFile(server.url("/broken"), {{"a", "b"}}, "screenshot", {}, broken.callback());
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return withFile.list.size() + fieldsOnly.list.size() + empty.list.size() + broken.list.size() == 4;
    }));

    std::map<std::string, HttpRequest> byTarget;
    for (const auto& r : server.requests())
        byTarget[r.target] = r;
    ASSERT_EQ(byTarget.size(), 4u);
    const HttpRequest& file = byTarget["/file"];
    EXPECT_EQ(file.method, "POST");
    EXPECT_EQ(file.header("content-type").rfind("multipart/form-data; boundary=", 0), 0u);
    EXPECT_EQ(count(file.body, "Content-Disposition: form-data;"), 3u);
    EXPECT_NE(file.body.find("name=\"title\"\r\n\r\nНе работает\r\n"), std::string::npos);
    EXPECT_NE(file.body.find("name=\"screenshot\""), std::string::npos);
    EXPECT_NE(file.body.find(std::string("\x89PNG\0\x01\x02", 7)), std::string::npos);
    const HttpRequest& fields = byTarget["/fields"];
    EXPECT_EQ(count(fields.body, "Content-Disposition: form-data;"), 1u);
    EXPECT_EQ(fields.body.find("screenshot"), std::string::npos);

    ASSERT_EQ(withFile.list.size(), 1u);
    EXPECT_FALSE(withFile.list[0].first);
    EXPECT_EQ(withFile.list[0].second, "report " + std::to_string(file.body.size()));
    EXPECT_EQ(fieldsOnly.list.at(0).second, "report " + std::to_string(fields.body.size()));
    EXPECT_FALSE(empty.list.at(0).first);
    EXPECT_EQ(empty.list[0].second, "");
    EXPECT_EQ(broken.list.at(0).first, makeHttpError(500));
    EXPECT_EQ(broken.list[0].second, "<html>oops</html>");
}

TEST(SimpleHttpClient, SilenceEndsWithTimedOutWhileOtherWorkGoesOn)
{
    HttpTestServer server([](const HttpRequest& r, HttpExchange& x) {
        if (r.target == "/stall") {
            x.write("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\npartial");
            x.pause(60);
            return;
        }
        x.respond(200, "quick");
    });
    Answers answers;
    auto& client = SimpleHttpClient::instance();
    client->setInactivityTimeout(300);
    client->sendFile(server.url("/stall"), {{"a", "b"}}, "screenshot", {}, answers.callback());
    client->sendFile(server.url("/quick"), {{"a", "b"}}, "screenshot", {}, answers.callback());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return answers.list.size() == 2; }));
    // The stalled upload does not hold up the network thread.
    EXPECT_EQ(answers.list[0].second, "quick");
    EXPECT_EQ(answers.list[1].first, std::make_error_condition(std::errc::timed_out));
    EXPECT_EQ(answers.list[1].second, "partial");
    client->setInactivityTimeout(SimpleHttpClient::InactivitySeconds * 1000);
}
