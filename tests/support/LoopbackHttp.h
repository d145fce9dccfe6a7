#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

struct HttpRequest {
    std::string method;
    std::string target;
    // Header names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
    // Which accepted connection carried it (1, 2, ...).
    int connection = 0;

    std::string header(const std::string& lowerName) const
    {
        auto it = headers.find(lowerName);
        return it == headers.end() ? std::string() : it->second;
    }
};

class HttpTestServer;

// The server side of one request; blocking writes.
class HttpExchange {
public:
    // A whole response with Content-Length.
    void respond(int status, const std::string& body,
                 const std::vector<std::pair<std::string, std::string>>& headers = {});
    void write(const std::string& raw);
    // Ends the connection after this request.
    void close() { closeAfter_ = true; }
    // Sleeps up to the time, ending early when the server stops; true when
    // the server is stopping.
    bool pause(double seconds);

    struct Stream;
    HttpExchange(Stream& stream, HttpTestServer& server) : stream_(stream), server_(server) {}
    bool closeAfter() const { return closeAfter_; }

private:
    Stream& stream_;
    HttpTestServer& server_;
    bool closeAfter_ = false;
};

// Files of a certificate authority and a server certificate for localhost
// (the name only, not the address) that it signed, made with the openssl tool.
struct TestCertificates {
    std::string caFile;
    std::string certFile;
    std::string keyFile;
};
TestCertificates makeTestCertificates(const std::string& folder);

// An HTTP/1.1 server on 127.0.0.1 (optionally TLS) with keep-alive, one
// thread per connection, calling the handler for every request.
class HttpTestServer {
public:
    using Handler = std::function<void(const HttpRequest&, HttpExchange&)>;

    explicit HttpTestServer(Handler handler, const TestCertificates* tls = nullptr);
    ~HttpTestServer();

    int port() const { return port_; }
    // "http://127.0.0.1:port" + path, or "https://localhost:port" + path.
    std::string url(const std::string& path) const;
    std::vector<HttpRequest> requests();
    int connections() const { return connections_.load(); }
    bool stopping() const { return stopping_.load(); }

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    bool tls_ = false;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
};

} // namespace testsupport
