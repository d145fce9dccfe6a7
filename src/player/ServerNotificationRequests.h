#pragma once

#include <functional>
#include <memory>

class HealRequested;
class NotificationEvent;
class QueueRequest;

// The notification tiles that the player model hands over as server events:
// the main window's notification column builds them. Without a handler the
// tile is dropped (the model has changed all the same).
namespace ServerNotificationRequests {

// A server notification by its template: a quest note or the location
// preloader.
void setServerNotificationHandler(std::function<void(const std::shared_ptr<NotificationEvent>&)> handler);
void showServerNotification(const std::shared_ptr<NotificationEvent>& event);

// The heal offer tile.
void setHealRequestHandler(std::function<void(const std::shared_ptr<HealRequested>&)> handler);
void showHealRequest(const std::shared_ptr<HealRequested>& event);

// The instance queue invitation tile.
void setInstanceRequestHandler(std::function<void(const std::shared_ptr<QueueRequest>&)> handler);
void showInstanceRequest(const std::shared_ptr<QueueRequest>& event);

} // namespace ServerNotificationRequests
