#pragma once

#include "gui/buttons/TilesetButtons.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The parts that the notification tiles share.

// The 44-pixel text buttons of notification tiles, run by the callback.
Gui::Button::ClickableTilesetButtonPtr makeGreenButtonH44(const std::string& text, std::function<void()> callback);
Gui::Button::ClickableTilesetButtonPtr makeYellowButtonH44(const std::string& text, std::function<void()> callback);

class ItemTpl;
namespace cocos2d {
struct ccColor3B;
}
// The colour of the template's quality; "standart" without a template or
// quality record.
cocos2d::ccColor3B itemQualityColor(const ItemTpl* tpl);

namespace Gui {
namespace Notification {
namespace Item {
class Frame;
}
} // namespace Notification
} // namespace Gui
class GUIFrame;
class GUIItemCell;
// The tile acts on its own widgets and grows with its content; the content
// frame lays its children out in a row with the spacing, centred vertically.
const std::shared_ptr<GUIFrame>& prepareTileRow(Gui::Notification::Item::Frame& tile, int32_t spacing);
// A column of a tile, growing with its lines.
std::shared_ptr<GUIFrame> makeTileColumn(int32_t spacing, int32_t alignment);
// The item cell of the item tiles, showing the template.
std::shared_ptr<GUIItemCell> makeTileItemCell(int32_t itemTplId);
