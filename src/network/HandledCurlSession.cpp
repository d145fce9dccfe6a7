#include "network/HandledCurlSession.h"

#include "network/SessionHandler.h"

namespace Vesku {
namespace Network {

HandledCurlSession::HandledCurlSession(SessionManager* registry, CurlSessionHandler* handler, CurlClient* client,
                                       const ConnectionInfo& info, const std::vector<std::string>& cookies,
                                       bool binary, bool progress)
    : CurlSession(registry, handler, client, info, cookies, binary, progress), curlHandler_(handler)
{
}

void HandledCurlSession::abort() { aborted_.store(true); }

size_t HandledCurlSession::onData(const char* data, size_t count)
{
    return curlHandler_ ? curlHandler_->onData(data, count, shared_from_this()) : count;
}

size_t HandledCurlSession::onHeader(const char* data, size_t count)
{
    return curlHandler_ ? curlHandler_->onHeader(data, count, shared_from_this()) : count;
}

int HandledCurlSession::onProgress(double dlTotal, double dlNow, double ulTotal, double ulNow)
{
    if (aborted_.load())
        return -1;
    return curlHandler_ ? curlHandler_->onProgress(shared_from_this(), dlTotal, dlNow, ulTotal, ulNow) : 0;
}

} // namespace Network
} // namespace Vesku
