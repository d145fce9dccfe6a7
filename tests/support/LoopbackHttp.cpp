#include "support/LoopbackHttp.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace testsupport {

struct HttpExchange::Stream {
    virtual ~Stream() = default;
    virtual size_t readSome(char* data, size_t n, boost::system::error_code& ec) = 0;
    virtual void writeAll(const std::string& bytes, boost::system::error_code& ec) = 0;
    virtual void shutdown() = 0;
};

namespace loopbackhttp_detail {

struct PlainStream : HttpExchange::Stream {
    explicit PlainStream(boost::asio::ip::tcp::socket s) : socket(std::move(s)) {}
    size_t readSome(char* data, size_t n, boost::system::error_code& ec) override
    {
        return socket.read_some(boost::asio::buffer(data, n), ec);
    }
    void writeAll(const std::string& bytes, boost::system::error_code& ec) override
    {
        boost::asio::write(socket, boost::asio::buffer(bytes), ec);
    }
    void shutdown() override
    {
        boost::system::error_code ec;
        socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
    }
    boost::asio::ip::tcp::socket socket;
};

struct TlsStream : HttpExchange::Stream {
    TlsStream(boost::asio::ip::tcp::socket s, boost::asio::ssl::context& ctx) : stream(std::move(s), ctx) {}
    size_t readSome(char* data, size_t n, boost::system::error_code& ec) override
    {
        return stream.read_some(boost::asio::buffer(data, n), ec);
    }
    void writeAll(const std::string& bytes, boost::system::error_code& ec) override
    {
        boost::asio::write(stream, boost::asio::buffer(bytes), ec);
    }
    void shutdown() override
    {
        boost::system::error_code ec;
        stream.lowest_layer().shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
    }
    boost::asio::ssl::stream<boost::asio::ip::tcp::socket> stream;
};

const char* reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    default: return "Status";
    }
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

void run(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("command failed: " + command);
}

} // namespace loopbackhttp_detail

void HttpExchange::respond(int status, const std::string& body,
                           const std::vector<std::pair<std::string, std::string>>& headers)
{
    std::ostringstream out;
    out << "HTTP/1.1 " << status << " " << loopbackhttp_detail::reason(status) << "\r\n";
    out << "Content-Length: " << body.size() << "\r\n";
    for (const auto& h : headers)
        out << h.first << ": " << h.second << "\r\n";
    if (closeAfter_)
        out << "Connection: close\r\n";
    out << "\r\n" << body;
    write(out.str());
}

void HttpExchange::write(const std::string& raw)
{
    boost::system::error_code ec;
    stream_.writeAll(raw, ec);
}

bool HttpExchange::pause(double seconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (server_.stopping())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return server_.stopping();
}

TestCertificates makeTestCertificates(const std::string& folder)
{
    using loopbackhttp_detail::run;
    TestCertificates c;
    c.caFile = folder + "/ca.pem";
    c.certFile = folder + "/server.pem";
    c.keyFile = folder + "/server.key";
    std::string q = " >/dev/null 2>&1";
    run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " + folder +
        "/ca.key -out " + c.caFile + " -days 2 -subj '/CN=Tarvenor Test CA'" + q);
    run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " + c.keyFile + " -out " +
        folder + "/server.csr -subj '/CN=localhost'" + q);
    run("printf 'subjectAltName=DNS:localhost\\nbasicConstraints=CA:FALSE\\n' > " + folder +
        "/ext.cnf");
    run("openssl x509 -req -in " + folder + "/server.csr -CA " + c.caFile + " -CAkey " + folder +
        "/ca.key -CAcreateserial -out " + c.certFile + " -days 2 -extfile " + folder + "/ext.cnf" + q);
    return c;
}

struct HttpTestServer::Impl {
    Impl() : acceptor(io, {boost::asio::ip::address_v4::loopback(), 0}), ssl(boost::asio::ssl::context::tls_server)
    {
    }
    void serve(HttpTestServer& server, std::unique_ptr<HttpExchange::Stream> stream, int id);

    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::ssl::context ssl;
    Handler handler;
    std::thread acceptThread;
    std::mutex mutex;
    std::vector<std::thread> threads;
    std::vector<HttpExchange::Stream*> streams;
    std::vector<HttpRequest> requests;
};

HttpTestServer::HttpTestServer(Handler handler, const TestCertificates* tls) : impl_(new Impl), tls_(tls != nullptr)
{
    impl_->handler = std::move(handler);
    if (tls) {
        impl_->ssl.use_certificate_chain_file(tls->certFile);
        impl_->ssl.use_private_key_file(tls->keyFile, boost::asio::ssl::context::pem);
    }
    port_ = impl_->acceptor.local_endpoint().port();
    impl_->acceptThread = std::thread([this] {
        int id = 0;
        for (;;) {
            boost::asio::ip::tcp::socket socket(impl_->io);
            boost::system::error_code ec;
            impl_->acceptor.accept(socket, ec);
            if (ec || stopping_.load())
                return;
            ++id;
            connections_.fetch_add(1);
            std::unique_ptr<HttpExchange::Stream> stream;
            if (tls_) {
                auto s = std::unique_ptr<loopbackhttp_detail::TlsStream>(
                    new loopbackhttp_detail::TlsStream(std::move(socket), impl_->ssl));
                stream = std::move(s);
            } else {
                stream.reset(new loopbackhttp_detail::PlainStream(std::move(socket)));
            }
            std::lock_guard<std::mutex> lock(impl_->mutex);
            HttpExchange::Stream* raw = stream.release();
            impl_->streams.push_back(raw);
            impl_->threads.emplace_back([this, raw, id] {
                impl_->serve(*this, std::unique_ptr<HttpExchange::Stream>(raw), id);
            });
        }
    });
}

HttpTestServer::~HttpTestServer()
{
    stopping_.store(true);
    {
        // Wake the blocked accept with a connection of our own.
        boost::asio::io_context io;
        boost::asio::ip::tcp::socket s(io);
        boost::system::error_code ec;
        s.connect({boost::asio::ip::address_v4::loopback(), uint16_t(port_)}, ec);
    }
    impl_->acceptThread.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        for (auto* s : impl_->streams)
            s->shutdown();
        threads.swap(impl_->threads);
    }
    for (auto& t : threads)
        t.join();
}

void HttpTestServer::Impl::serve(HttpTestServer& server, std::unique_ptr<HttpExchange::Stream> stream, int id)
{
    if (server.tls_) {
        auto* tls = static_cast<loopbackhttp_detail::TlsStream*>(stream.get());
        boost::system::error_code ec;
        tls->stream.handshake(boost::asio::ssl::stream_base::server, ec);
        if (ec) {
            std::lock_guard<std::mutex> lock(mutex);
            streams.erase(std::remove(streams.begin(), streams.end(), stream.get()), streams.end());
            return;
        }
    }
    std::string buffer;
    char chunk[8192];
    for (;;) {
        size_t headerEnd;
        boost::system::error_code ec;
        while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
            size_t n = stream->readSome(chunk, sizeof chunk, ec);
            if (ec)
                break;
            buffer.append(chunk, n);
        }
        if (headerEnd == std::string::npos)
            break;
        HttpRequest request;
        request.connection = id;
        std::istringstream head(buffer.substr(0, headerEnd));
        std::string line;
        std::getline(head, line);
        std::istringstream first(line);
        first >> request.method >> request.target;
        while (std::getline(head, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            size_t colon = line.find(':');
            if (colon == std::string::npos)
                continue;
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            request.headers[loopbackhttp_detail::lower(line.substr(0, colon))] = value;
        }
        buffer.erase(0, headerEnd + 4);
        size_t length = std::strtoul(request.header("content-length").c_str(), nullptr, 10);
        while (buffer.size() < length) {
            size_t n = stream->readSome(chunk, sizeof chunk, ec);
            if (ec)
                break;
            buffer.append(chunk, n);
        }
        if (buffer.size() < length)
            break;
        request.body = buffer.substr(0, length);
        buffer.erase(0, length);
        {
            std::lock_guard<std::mutex> lock(mutex);
            requests.push_back(request);
        }
        HttpExchange exchange(*stream, server);
        handler(request, exchange);
        if (exchange.closeAfter() || server.stopping())
            break;
    }
    stream->shutdown();
    std::lock_guard<std::mutex> lock(mutex);
    streams.erase(std::remove(streams.begin(), streams.end(), stream.get()), streams.end());
}

std::string HttpTestServer::url(const std::string& path) const
{
    if (tls_)
        return "https://localhost:" + std::to_string(port_) + path;
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<HttpRequest> HttpTestServer::requests()
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->requests;
}

} // namespace testsupport
