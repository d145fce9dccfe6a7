#include "network/ScriptSession.h"

#include "network/ConnectionInfo.h"
#include "network/CurlClient.h"
#include "network/NetworkManager.h"
#include "network/SessionManager.h"

#include <boost/asio.hpp>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Vesku {
namespace Network {

bool Http::CookieLess::operator()(const Cookie& a, const Cookie& b) const
{
    return ::strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
}

namespace scriptsession_detail {
std::atomic<int> stallMilliseconds{Logic::Detail::ScriptSession::DefaultStallMilliseconds};
}

// The stall clock: touched on the network thread only, and kept alive by
// its own wait so a session released meanwhile never frees a timer in use.
struct Logic::Detail::ScriptSession::Watch {
    explicit Watch(const std::shared_ptr<boost::asio::io_context>& io) : io(io), timer(*io) {}
    std::shared_ptr<boost::asio::io_context> io;
    boost::asio::steady_timer timer;
    std::atomic<int64_t> lastProgress{0};
    bool done = false;
};

namespace scriptsession_detail {
int64_t nowTicks()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace scriptsession_detail

void Logic::Detail::ScriptSession::setStallTimeout(int milliseconds)
{
    scriptsession_detail::stallMilliseconds.store(milliseconds > 0 ? milliseconds : DefaultStallMilliseconds);
}

int Logic::Detail::ScriptSession::stallTimeout() { return scriptsession_detail::stallMilliseconds.load(); }

Logic::Detail::ScriptSession::ScriptSession(SessionManager* registry, AmfSessionHandler* handler, CurlClient* client,
                                            const ConnectionInfo& info, const std::vector<std::string>& cookies,
                                            bool binary)
    : AmfCurlSession(registry, handler, client, info, cookies, binary),
      watch_(std::make_shared<Watch>(client->ioContext()))
{
}

Logic::Detail::ScriptSession::~ScriptSession()
{
    std::shared_ptr<Watch> watch = watch_;
    if (NetworkManager::exists() && NetworkManager::instance().isRunning())
        NetworkManager::instance().post([watch]() {
            watch->done = true;
            watch->timer.cancel();
        });
}

std::error_condition Logic::Detail::ScriptSession::writeFront(Bytes& front)
{
    watch_->lastProgress.store(scriptsession_detail::nowTicks());
    const int limit = stallTimeout();
    std::weak_ptr<Session> weak = weak_from_this();
    boost::asio::post(*watch_->io, [weak, limit]() {
        if (auto s = std::static_pointer_cast<ScriptSession>(weak.lock()))
            s->armWatch(limit);
    });
    return AmfCurlSession::writeFront(front);
}

void Logic::Detail::ScriptSession::armWatch(int milliseconds)
{
    std::shared_ptr<Watch> watch = watch_;
    if (watch->done)
        return;
    const int64_t idle = scriptsession_detail::nowTicks() - watch->lastProgress.load();
    watch->timer.expires_after(std::chrono::milliseconds(std::max<int64_t>(1, milliseconds - idle)));
    std::weak_ptr<Session> weak = weak_from_this();
    watch->timer.async_wait([weak, watch, milliseconds](const boost::system::error_code& ec) {
        if (ec || watch->done)
            return;
        auto s = std::static_pointer_cast<ScriptSession>(weak.lock());
        if (!s)
            return;
        if (scriptsession_detail::nowTicks() - watch->lastProgress.load() < milliseconds) {
            s->armWatch(milliseconds);
            return;
        }
        watch->done = true;
        // The transfer is abandoned: its late end finds no session.
        s->fail(std::make_error_condition(std::errc::timed_out));
    });
}

size_t Logic::Detail::ScriptSession::onData(const char* data, size_t count)
{
    watch_->lastProgress.store(scriptsession_detail::nowTicks());
    return AmfCurlSession::onData(data, count);
}

void Logic::Detail::ScriptSession::onTransferDone(std::error_condition& condition)
{
    watch_->done = true;
    watch_->timer.cancel();
    AmfCurlSession::onTransferDone(condition);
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
