#include "network/SimpleHttpClient.h"

#include "network/CurlClient.h"
#include "app/Dispatcher.h"
#include "network/HandledCurlSession.h"
#include "network/NetworkError.h"
#include "network/NetworkManager.h"

#include <boost/asio.hpp>

#include <mutex>

namespace Vesku {
namespace Network {

struct SimpleHttpClient::SessionInfo {
    SessionInfo(const std::shared_ptr<boost::asio::io_context>& io, Callback cb)
        : io(io), timer(*io), callback(std::move(cb))
    {
    }
    std::vector<uint8_t> data;
    std::shared_ptr<boost::asio::io_context> io;
    boost::asio::steady_timer timer;
    Callback callback;
};

const std::shared_ptr<SimpleHttpClient>& SimpleHttpClient::instance()
{
    // Made before the network manager, so released after its thread ended.
    static std::shared_ptr<SimpleHttpClient> holder;
    static std::once_flag once;
    std::call_once(once, [] { holder.reset(new SimpleHttpClient()); });
    return holder;
}

SimpleHttpClient::SimpleHttpClient()
{
    NetworkManager::instance();
    active_.max_load_factor(1.0f);
}

SimpleHttpClient::~SimpleHttpClient() = default;

void SimpleHttpClient::sendFile(const std::string& url, const std::unordered_map<std::string, std::string>& fields,
                                const std::string& partName, const std::vector<uint8_t>& fileBytes,
                                Callback callback)
{
    std::vector<std::pair<std::string, std::string>> ordered(fields.begin(), fields.end());
    std::weak_ptr<SimpleHttpClient> weak = weak_from_this();
    NetworkManager::instance().post([weak, url, ordered, partName, fileBytes, callback]() {
        if (auto self = weak.lock())
            self->startRequest(url, ordered, partName, fileBytes, callback);
    });
}

void SimpleHttpClient::startRequest(const std::string& url,
                                    const std::vector<std::pair<std::string, std::string>>& fields,
                                    const std::string& partName, const std::vector<uint8_t>& fileBytes,
                                    Callback callback)
{
    NetworkManager& nm = NetworkManager::instance();
    auto info = std::make_shared<SessionInfo>(nm.ioContext(), std::move(callback));
    info->timer.expires_after(std::chrono::milliseconds(inactivityMs_));
    std::shared_ptr<HandledCurlSession> session;
    createHandledCurlSession(session, nm.curlClient(), url, this, {}, false, 0);
    active_[session] = info;
    // The upload runs as an ordinary transfer of the multi driver, so the
    // network thread keeps serving everything else meanwhile.
    session->setMultipartForm(fields, partName, fileBytes);
    session->startPreparedTransfer();
    armTimer(session, *info);
}

void SimpleHttpClient::armTimer(const std::shared_ptr<Session>& session, SessionInfo& info)
{
    std::weak_ptr<Session> weak = session;
    std::weak_ptr<SimpleHttpClient> self = weak_from_this();
    info.timer.async_wait([self, weak](const boost::system::error_code& ec) {
        if (ec)
            return;
        auto client = self.lock();
        auto s = weak.lock();
        if (client && s)
            client->onTimer(s);
    });
}

void SimpleHttpClient::onTimer(const std::shared_ptr<Session>& session)
{
    auto it = active_.find(session);
    if (it == active_.end())
        return;
    if (it->second->timer.expiry() > std::chrono::steady_clock::now()) {
        armTimer(session, *it->second);
        return;
    }
    onSessionError(session, std::make_error_condition(std::errc::timed_out));
    // A silent transfer gets no progress call to end it: stop it here.
    auto* curl = static_cast<CurlSession*>(session.get());
    NetworkManager::instance().curlClient()->removeHandle(curl->easyHandle());
    session->close();
}

size_t SimpleHttpClient::onData(const char* data, size_t count, const std::shared_ptr<Session>& session)
{
    auto it = active_.find(session);
    if (it == active_.end())
        return size_t(-1);
    SessionInfo& info = *it->second;
    if (count > MaxReplySize || info.data.size() > MaxReplySize - count) {
        std::shared_ptr<SessionInfo> keep = it->second;
        active_.erase(it);
        keep->timer.cancel();
        dispatchCallback_(keep, makeNetworkError(SessionFailed));
        session->close();
        return size_t(-1);
    }
    info.data.insert(info.data.end(), data, data + count);
    if (info.timer.expires_after(std::chrono::milliseconds(inactivityMs_)) > 0)
        armTimer(session, info);
    return count;
}

int SimpleHttpClient::onProgress(const std::shared_ptr<Session>& session, double, double, double, double)
{
    return session && active_.count(session) ? 0 : -1;
}

void SimpleHttpClient::onSessionFinished(const std::shared_ptr<Session>& session)
{
    auto it = active_.find(session);
    if (it == active_.end())
        return;
    std::shared_ptr<SessionInfo> info = it->second;
    info->timer.cancel();
    dispatchCallback_(info, std::error_condition());
    session->close();
    active_.erase(session);
}

void SimpleHttpClient::onSessionError(const std::shared_ptr<Session>& session, const std::error_condition& condition)
{
    auto it = active_.find(session);
    if (it == active_.end())
        return;
    std::shared_ptr<SessionInfo> info = it->second;
    info->timer.cancel();
    dispatchCallback_(info, condition);
    active_.erase(session);
}

void SimpleHttpClient::dispatchCallback_(const std::shared_ptr<SessionInfo>& info, const std::error_condition& condition)
{
    Thread::Dispatcher::instance().post([info, condition]() {
        std::string text(info->data.begin(), info->data.end());
        if (info->callback)
            info->callback(condition, text);
    });
}

} // namespace Network
} // namespace Vesku
