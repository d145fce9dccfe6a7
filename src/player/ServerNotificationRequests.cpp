#include "player/ServerNotificationRequests.h"

#include "core/RequestHook.h"

namespace ServerNotificationRequests {
namespace {

template <class Event>
RequestHook<void(const std::shared_ptr<Event>&)>& tileHook()
{
    static auto* hook = new RequestHook<void(const std::shared_ptr<Event>&)>;
    return *hook;
}

} // namespace

void setServerNotificationHandler(std::function<void(const std::shared_ptr<NotificationEvent>&)> handler)
{
    tileHook<NotificationEvent>().set(std::move(handler));
}

void showServerNotification(const std::shared_ptr<NotificationEvent>& event) { tileHook<NotificationEvent>()(event); }

void setHealRequestHandler(std::function<void(const std::shared_ptr<HealRequested>&)> handler)
{
    tileHook<HealRequested>().set(std::move(handler));
}

void showHealRequest(const std::shared_ptr<HealRequested>& event) { tileHook<HealRequested>()(event); }

void setInstanceRequestHandler(std::function<void(const std::shared_ptr<QueueRequest>&)> handler)
{
    tileHook<QueueRequest>().set(std::move(handler));
}

void showInstanceRequest(const std::shared_ptr<QueueRequest>& event) { tileHook<QueueRequest>()(event); }

} // namespace ServerNotificationRequests
