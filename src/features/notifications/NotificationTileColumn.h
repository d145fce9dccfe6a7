#pragma once

#include "player/NotificationRequests.h"

#include <list>
#include <memory>

namespace Gui {
namespace Notification {
class ItemsFrame;
namespace Item {
class Frame;
}
} // namespace Notification
} // namespace Gui

// The player model's tile descriptions shown as tiles in the main window's
// notification column: each text a line (markup for money income), each
// action a button that runs it. A tile closed by the player or its timer
// leaves the column and is no longer found.
class NotificationTileColumn : public NotificationRequests::Column {
public:
    explicit NotificationTileColumn(std::weak_ptr<Gui::Notification::ItemsFrame> column);
    ~NotificationTileColumn() override;

    void addTile(const NotificationRequests::Tile& tile) override;
    NotificationRequests::Tile* findTile(const std::string& kind, int32_t key) override;
    bool removeTile(const std::string& kind, int32_t key) override;
    bool removeFirstTile(const std::function<bool(const NotificationRequests::Tile&)>& match) override;

    // The tile widget shown for the first description of that kind and key;
    // null when none.
    std::shared_ptr<Gui::Notification::Item::Frame> findWidget(const std::string& kind, int32_t key);

    // The widget of a description (without a column).
    static std::shared_ptr<Gui::Notification::Item::Frame> buildTile(const NotificationRequests::Tile& tile);

private:
    struct Shown {
        NotificationRequests::Tile tile;
        std::weak_ptr<Gui::Notification::Item::Frame> widget;
    };
    // Forgets the tiles that have left the column.
    void forgetClosed();
    std::list<Shown>::iterator findShown(const std::string& kind, int32_t key);

    std::weak_ptr<Gui::Notification::ItemsFrame> column_;
    std::list<Shown> shown_;
};
