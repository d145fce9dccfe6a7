#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/AmfLongMap.h"

class BaseUser;
class ItemData;

// The notification tiles the player model asks the main window's notification
// column to show, as descriptions. The main window installs the column when it
// builds it; without one a tile is described and dropped (the model has
// changed all the same).
namespace NotificationRequests {

// One line of a tile: its text (markup for the rich-text lines) and the
// named colour or "#rrggbb" colour it is drawn in.
struct TileText {
    std::string text;
    std::string colour;
    std::string font;
};

struct TileAction {
    std::string caption;
    std::function<void()> run;
};

struct Tile {
    // "moneyIncome", "curse", "achievement", "outOfItem", "expiredItem",
    // "clanRequest" (key: the clan id), "clanAlliance" (key: the asking
    // clan's id).
    std::string kind;
    // What the kind is about: an item template or achievement id; 0 when
    // none.
    int32_t key = 0;
    std::string icon;
    std::vector<TileText> texts;
    std::vector<TileAction> actions;
    // Seconds until the tile closes itself; 0 keeps it.
    double closeAfter = 0.0;
    // The close timer counts only while the column is collapsed.
    bool pauseTimer = false;
    // An item template shown in an item cell; 0 for none.
    int32_t itemTplId = 0;
    // An expiring item's seconds left; 0 when it has run out.
    double secondsLeft = 0.0;
    // "outOfItem": the used-up item, whether it came from a belt (else from
    // the automatic use) and whether the tavern room still holds it.
    std::shared_ptr<const ItemData> item;
    bool beltItem = false;
    bool stock = false;

    // Request tiles ("friendRequest", "partyRequest", "raidRequest",
    // "mentorsRequest"): what the tile is about as text (the sender's nick,
    // the party or raid id), the player shown in its player line, the
    // members its details button lists (as they were when the request came)
    // and the decline its close button runs.
    std::string textKey;
    std::shared_ptr<const BaseUser> player;
    std::shared_ptr<const AmfLongMap<BaseUser>> members;
    std::function<void()> onClose;
};

class Column {
public:
    virtual ~Column() = default;
    virtual void addTile(const Tile& tile) = 0;
    // The first tile of that kind and key; null when none.
    virtual Tile* findTile(const std::string& kind, int32_t key) = 0;
    // Removes the first tile of that kind and key; false when none.
    virtual bool removeTile(const std::string& kind, int32_t key) = 0;
    // Removes the first tile, oldest first, that matches; false when none.
    virtual bool removeFirstTile(const std::function<bool(const Tile&)>& match) = 0;
};

// The main window's column; null while there is none. Not owned.
void setColumn(Column* column);
Column* column();

// Adds the tile when the column exists.
void add(const Tile& tile);
Tile* find(const std::string& kind, int32_t key);
void remove(const std::string& kind, int32_t key);
void removeFirst(const std::function<bool(const Tile&)>& match);

} // namespace NotificationRequests
