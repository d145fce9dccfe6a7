#pragma once

#include "player/NotificationRequests.h"

#include <string>
#include <vector>

namespace playertest {

// A notification column that keeps the tiles it is given; installed for the
// life of the object.
class RecordingColumn : public NotificationRequests::Column {
public:
    RecordingColumn() { NotificationRequests::setColumn(this); }
    ~RecordingColumn() override { NotificationRequests::setColumn(nullptr); }

    void addTile(const NotificationRequests::Tile& tile) override { tiles.push_back(tile); }
    NotificationRequests::Tile* findTile(const std::string& kind, int32_t key) override
    {
        for (auto& tile : tiles) {
            if (tile.kind == kind && tile.key == key)
                return &tile;
        }
        return nullptr;
    }
    bool removeTile(const std::string& kind, int32_t key) override
    {
        for (auto it = tiles.begin(); it != tiles.end(); ++it) {
            if (it->kind == kind && it->key == key) {
                tiles.erase(it);
                return true;
            }
        }
        return false;
    }
    bool removeFirstTile(const std::function<bool(const NotificationRequests::Tile&)>& match) override
    {
        for (auto it = tiles.begin(); it != tiles.end(); ++it) {
            if (match(*it)) {
                tiles.erase(it);
                return true;
            }
        }
        return false;
    }
    // "kind:key" of every tile, in order.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& tile : tiles)
            result.push_back(tile.kind + ":" + std::to_string(tile.key));
        return result;
    }

    std::vector<NotificationRequests::Tile> tiles;
};

} // namespace playertest
