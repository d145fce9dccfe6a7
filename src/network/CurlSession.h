#pragma once

#include "network/Session.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vesku {
namespace Network {

class CurlClient;
struct ConnectionInfo;

// A session bound to one curl easy handle. Each buffer queued with send is
// one HTTP request on that handle (a POST with that body, or a GET for an
// empty body), one after the other.
class CurlSession : public Session {
public:
    CurlSession(SessionManager* registry, SessionHandler* handler, CurlClient* client, const ConnectionInfo& info,
                const std::vector<std::string>& cookies, bool binary, bool progress);
    ~CurlSession() override;

    void onTransferDone(std::error_condition& condition) override;
    std::error_condition shutdown() override;
    std::error_condition start() override;
    std::error_condition writeFront(Bytes& front) override;
    const std::string& peerAddress() const override { return url_; }

    virtual size_t onData(const char* data, size_t count) = 0;
    virtual size_t onHeader(const char* data, size_t count) = 0;
    virtual int onProgress(double dlTotal, double dlNow, double ulTotal, double ulNow) = 0;
    virtual void onTransferComplete(const std::error_condition& condition) = 0;

    // Encodes the parameters as a form body and queues it as one request.
    static void postForm(CurlSession& session, const std::unordered_map<std::string, std::string>& params);

    // Starts a transfer whose body the caller has set on the handle itself
    // (the multipart upload); network thread.
    void startPreparedTransfer();
    // The easy handle, for options of one special request (network thread,
    // no transfer in flight).
    void* easyHandle() const;
    // Makes the next request a multipart form POST: one part per field, in
    // the given order, then the file part when its bytes are not empty.
    // The form lives as long as the handle.
    void setMultipartForm(const std::vector<std::pair<std::string, std::string>>& fields,
                          const std::string& partName, const std::vector<uint8_t>& fileBytes);

    // Adds "name: value" to the request's headers; refused (false) when
    // either text holds CR, LF or another control byte. Before the request is
    // sent.
    bool addHeader(const std::string& name, const std::string& value);

    std::map<std::string, std::string> cookies;
    bool isBinary() const { return binary_; }

    // Cookie texts that could smuggle another cookie or header line are not
    // sent: ';', CR, LF and other control bytes.
    static bool isSafeCookieText(const std::string& text);

    struct Easy;

protected:
    void setCookie(const std::string& name, const std::string& value);

private:
    std::shared_ptr<Easy> easy_;
    bool binary_;
    CurlClient* client_;
    std::string url_;
};

namespace Http {

// Percent-encodes one byte: letters, digits and "-./_~" stay, everything
// else becomes %XX in upper case.
void appendUrlEncoded(char c, std::string& out);

// A cookie: two are equal when their names are equal ignoring letter case.
struct Cookie {
    std::string name;
    std::string value;
    bool operator==(const Cookie& other) const;
};

struct CookieHash {
    size_t operator()(const Cookie& cookie) const;
};

} // namespace Http

} // namespace Network
} // namespace Vesku
