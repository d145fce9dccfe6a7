#include "screens/login/PendingCalls.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Modules {
namespace Login {

namespace pendingcalls_detail {

struct PendingCallQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};

PendingCallQueue& queue()
{
    static PendingCallQueue q;
    return q;
}

// The lock is held only while the vector changes hands, never while a call
// runs, so a call may queue again.
std::vector<std::function<void()>> takeAll()
{
    std::vector<std::function<void()>> taken;
    PendingCallQueue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    taken.swap(q.calls);
    return taken;
}

void destroyBackwards(std::vector<std::function<void()>>& calls)
{
    while (!calls.empty())
        calls.pop_back();
}

} // namespace pendingcalls_detail

bool queuePendingCall(std::function<void()> call)
{
    pendingcalls_detail::PendingCallQueue& q = pendingcalls_detail::queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    if (q.calls.size() >= MaxPendingCalls)
        return false;
    q.calls.push_back(std::move(call));
    return true;
}

void runPendingCalls()
{
    std::vector<std::function<void()>> calls = pendingcalls_detail::takeAll();
    for (auto& call : calls)
        if (call)
            call();
    pendingcalls_detail::destroyBackwards(calls);
}

void discardPendingCalls()
{
    std::vector<std::function<void()>> calls = pendingcalls_detail::takeAll();
    pendingcalls_detail::destroyBackwards(calls);
}

} // namespace Login
} // namespace Modules
