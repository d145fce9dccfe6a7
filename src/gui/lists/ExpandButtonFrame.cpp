#include "gui/lists/ExpandButtonFrame.h"

#include "gui/buttons/TilesetButtons.h"
#include "gui/core/Tileset.h"

namespace Gui {
namespace Expand {
namespace Detail {
namespace Button {

Frame::Frame(int32_t width)
{
    setWidth(width);
    addTilesetBackground(*this, "static/data/gui/tilesets/general/buttons/btn_yellow_gradient_");
    auto pressed = createNineSliceTileset(1, "static/data/gui/tilesets/general/buttons/btn_light_green_", 8);
    if (pressed) {
        attachNode(pressed);
        hideAttachedNode(1);
    }
    setPressedLook(Gui::Button::ButtonWithTilesets::PressedLook::pair());
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
}

Frame::~Frame() = default;

} // namespace Button
} // namespace Detail
} // namespace Expand
} // namespace Gui
