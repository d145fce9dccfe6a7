#include "support/WorldServerClient.h"

#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"

#include "data/StaticTableLoader.h"
#include "network/Downloader.h"
#include "resources/URI.h"

#include <gtest/gtest.h>

#include <curl/curl.h>

namespace testsupport {

namespace world_server_client_detail {

size_t collectBytes(char* p, size_t s, size_t n, void* out)
{
    static_cast<std::string*>(out)->append(p, s * n);
    return s * n;
}

} // namespace world_server_client_detail

long httpsPost(const std::string& url, const std::string& body, const std::string& ca, const std::string& cookie,
               std::string& reply)
{
    CURL* c = curl_easy_init();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(body.size()));
    curl_easy_setopt(c, CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, world_server_client_detail::collectBytes);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 30L);
    if (!cookie.empty())
        curl_easy_setopt(c, CURLOPT_COOKIE, cookie.c_str());
    long status = 0;
    if (curl_easy_perform(c) == CURLE_OK)
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(c);
    return status;
}

core::Amf decodeAmf(const std::vector<uint8_t>& bytes)
{
    core::Amf v;
    if (bytes.empty() || v.decode(bytes.data(), int32_t(bytes.size())) != int32_t(bytes.size()))
        return core::Amf();
    return v;
}

core::Amf enterOverHttps(const LocalServerProcess& server)
{
    const std::string base = "https://127.0.0.1:" + std::to_string(server.httpsPort());
    std::string reply;
    httpsPost(base + "/auth.php?action=login&output=amf", "email=player%40tarvenor.local&password=secret",
              server.caFile(), "", reply);
    const std::string token = decodeAmf(std::vector<uint8_t>(reply.begin(), reply.end()))["setCookie[account]"].toString();
    reply.clear();
    httpsPost(base + "/auth.php?action=enter&output=amf", "", server.caFile(), "account=" + token, reply);
    return decodeAmf(std::vector<uint8_t>(reply.begin(), reply.end()));
}

Fetched fetchWithDownloader(const std::string& host, const std::string& address,
                            std::function<boost::any(const std::vector<uint8_t>&)> convert)
{
    const size_t q = address.find('?');
    const URI location(address.substr(0, q), q == std::string::npos ? std::string() : address.substr(q + 1), host);
    Fetched out;
    bool done = false;
    Vesku::Network::Downloader::instance()->download(
        location, boost::none, ResourcesNeedData::Yes(),
        [&](const std::error_condition& condition, const std::shared_ptr<Vesku::Network::FileHandle>& file) {
            out.ok = !condition;
            if (file) {
                out.status = file->status;
                if (file->data)
                    out.bytes = *file->data;
                out.result = file->result;
            }
            done = true;
        },
        [convert](const std::vector<uint8_t>& bytes, const ResourcesNeedData::Need&) -> boost::any {
            return convert ? convert(bytes) : boost::any();
        });
    pumpUntil([&] { return done; });
    return out;
}

size_t loadWorldTables(const std::string& host, const core::Amf& config)
{
    size_t stored = 0;
    const std::string path = config["settings"]["pathAmfObjects"].toString();
    for (const auto& t : config["templates"].members()) {
        const StaticTables::Entry* entry = StaticTables::findEntry(t.first);
        if (!entry)
            continue;
        const ResourcesNeedData::Amf need = entry->need;
        const auto f = fetchWithDownloader(host, path + t.first + ".amf?ux=" + std::to_string(t.second["mtime"].toInt()),
                                           [need](const std::vector<uint8_t>& bytes) -> boost::any {
                                               core::Amf value = decodeAmf(bytes);
                                               return need.converter(std::move(value));
                                           });
        EXPECT_TRUE(f.ok) << t.first;
        if (f.ok && entry->store(f.result, std::string()))
            ++stored;
    }
    return stored;
}

} // namespace testsupport
