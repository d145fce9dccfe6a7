#include "player/NotificationRequests.h"

namespace NotificationRequests {
namespace {

Column*& current()
{
    static Column* column = nullptr;
    return column;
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

void removeFirst(const std::function<bool(const Tile&)>& match)
{
    if (current())
        current()->removeFirstTile(match);
}

} // namespace NotificationRequests
