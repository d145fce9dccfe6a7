#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace Vesku {
namespace Network {

class Session;

// The live sessions of one client record. Its shared pointers keep a session
// alive from registration until its close has been carried out on the
// network thread.
class SessionManager {
public:
    SessionManager();
    virtual ~SessionManager();

    // Registers and starts the session; any thread.
    void addSession(const std::shared_ptr<Session>& session);
    // A curl transfer of the session with this id finished.
    void onTransferDone(uint64_t id, std::error_condition& condition);
    // Drops the session's entries (the close closure's last step).
    void removeSession(Session* session);

    std::shared_ptr<Session> find(uint64_t id);
    size_t size();

    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

private:
    std::unordered_set<std::shared_ptr<Session>> sessions_;
    std::unordered_map<uint64_t, std::shared_ptr<Session>> byId_;
    std::mutex mutex_;
};

} // namespace Network
} // namespace Vesku
