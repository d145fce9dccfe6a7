#include "network/ScriptSession.h"

#include "network/ConnectionInfo.h"
#include "network/CurlClient.h"
#include "network/NetworkManager.h"
#include "network/SessionManager.h"

#include <curl/curl.h>
#include <strings.h>

#include <atomic>

namespace Vesku {
namespace Network {

bool Http::CookieLess::operator()(const Cookie& a, const Cookie& b) const
{
    return ::strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
}

namespace scriptsession_detail {
std::atomic<int> stallSeconds{Logic::Detail::ScriptSession::DefaultStallSeconds};
}

void Logic::Detail::ScriptSession::setStallTimeout(int seconds)
{
    scriptsession_detail::stallSeconds.store(seconds > 0 ? seconds : DefaultStallSeconds);
}

int Logic::Detail::ScriptSession::stallTimeout() { return scriptsession_detail::stallSeconds.load(); }

std::shared_ptr<Logic::Detail::ScriptSession> Logic::Detail::ScriptSession::create(
    const std::string& url, AmfSessionHandler* handler, const std::vector<std::string>& cookies, bool binary,
    Callback callback)
{
    const std::shared_ptr<CurlClient>& client = NetworkManager::instance().curlClient();
    ConnectionInfo info;
    client->createEasyHandle(info, url, 0);
    auto session =
        std::make_shared<ScriptSession>(client->sessions().get(), handler, client.get(), info, cookies, binary);
    session->callback = std::move(callback);
    // A server that accepts and then says nothing (or stops after its
    // headers) would otherwise keep the request, and the login, waiting
    // for ever.
    const long stall = stallTimeout();
    curl_easy_setopt(static_cast<CURL*>(info.easy), CURLOPT_CONNECTTIMEOUT, stall);
    curl_easy_setopt(static_cast<CURL*>(info.easy), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(static_cast<CURL*>(info.easy), CURLOPT_LOW_SPEED_TIME, stall);
    client->sessions()->addSession(session);
    return session;
}

} // namespace Network
} // namespace Vesku
