#include "network/SessionManager.h"

#include "network/Session.h"
#include "network/SessionHandler.h"

namespace Vesku {
namespace Network {

SessionManager::SessionManager()
{
    sessions_.max_load_factor(1.0f);
    byId_.max_load_factor(1.0f);
}

SessionManager::~SessionManager()
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& s : sessions_)
        s->abort();
    byId_.clear();
    sessions_.clear();
}

void SessionManager::addSession(const std::shared_ptr<Session>& session)
{
    if (!session)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sessions_.insert(session);
        byId_[session->id()] = session;
    }
    std::error_condition condition = session->start();
    if (session->handler())
        session->handler()->onSessionStarted(session->shared_from_this(), condition);
    session->running_.store(true);
}

void SessionManager::onTransferDone(uint64_t id, std::error_condition& condition)
{
    std::shared_ptr<Session> session = find(id);
    if (!session)
        return;
    session->onTransferDone(condition);
    if (condition)
        session->fail(condition);
    else if (session->handler())
        session->handler()->onSessionFinished(session);
}

void SessionManager::removeSession(Session* session)
{
    std::shared_ptr<Session> keep;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = byId_.find(session->id());
    if (it != byId_.end() && it->second.get() == session) {
        keep = it->second;
        byId_.erase(it);
    }
    if (keep)
        sessions_.erase(keep);
    else {
        for (auto s = sessions_.begin(); s != sessions_.end(); ++s) {
            if (s->get() == session) {
                sessions_.erase(s);
                break;
            }
        }
    }
}

std::shared_ptr<Session> SessionManager::find(uint64_t id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

size_t SessionManager::size()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return sessions_.size();
}

} // namespace Network
} // namespace Vesku
