#include "network/ScriptSession.h"

#include "network/ConnectionInfo.h"
#include "network/CurlClient.h"
#include "network/NetworkManager.h"
#include "network/SessionManager.h"

#include <strings.h>

namespace Vesku {
namespace Network {

bool Http::CookieLess::operator()(const Cookie& a, const Cookie& b) const
{
    return ::strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
}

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
    client->sessions()->addSession(session);
    return session;
}

} // namespace Network
} // namespace Vesku
