#pragma once

#include "core/Amf.h"

#include <boost/any.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class LocalServerProcess;

// One HTTPS POST verified against the test authority; returns the status.
long httpsPost(const std::string& url, const std::string& body, const std::string& ca, const std::string& cookie,
               std::string& reply);

// Logs the scenario's player in over HTTPS and enters: the enter reply.
core::Amf enterOverHttps(const LocalServerProcess& server);

// One file fetched with the project's downloader (main thread pumped until it
// ends). `convert` runs on the network thread over the bytes, as a resource
// converter does.
struct Fetched {
    bool ok = false;
    int32_t status = 0;
    std::vector<uint8_t> bytes;
    boost::any result;
};
Fetched fetchWithDownloader(const std::string& host, const std::string& address,
                            std::function<boost::any(const std::vector<uint8_t>&)> convert = {});

core::Amf decodeAmf(const std::vector<uint8_t>& bytes);

// Fetches every static table the configuration document lists from the host
// with the project's downloader and stores it in World as the data load
// does; the number of tables stored. A table that cannot be fetched adds a
// test failure.
size_t loadWorldTables(const std::string& host, const core::Amf& config);

} // namespace testsupport
