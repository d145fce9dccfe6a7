#include "features/notifications/NotificationRequests.h"

namespace NotificationRequests {
namespace {

Column*& current()
{
    static Column* column = nullptr;
    return column;
}

ServerNotificationHandler& serverNotificationHandler()
{
    static ServerNotificationHandler handler;
    return handler;
}

} // namespace

void setColumn(Column* column) { current() = column; }

Column* column() { return current(); }

void add(const Tile& tile)
{
    if (current())
        current()->addTile(tile);
}

Tile* find(const std::string& kind, int32_t key) { return current() ? current()->findTile(kind, key) : nullptr; }

void remove(const std::string& kind, int32_t key)
{
    if (current())
        current()->removeTile(kind, key);
}

void setServerNotificationHandler(ServerNotificationHandler handler)
{
    serverNotificationHandler() = std::move(handler);
}

void showServerNotification(int32_t notificationId, const std::string& description)
{
    // A copy: the handler may replace itself while it runs.
    ServerNotificationHandler handler = serverNotificationHandler();
    if (handler)
        handler(notificationId, description);
}

} // namespace NotificationRequests
