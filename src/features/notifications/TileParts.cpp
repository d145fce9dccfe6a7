#include "features/notifications/TileParts.h"

#include "core/NamedColors.h"
#include "features/hud/GUIItemCell.h"
#include "gui/windows/NotificationItems.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"

Gui::Button::ClickableTilesetButtonPtr makeGreenButtonH44(const std::string& text, std::function<void()> callback)
{
    return makeTilesetTextButton(text, "static/data/font/normal_bold.fnt", getNamedColor("title"),
                                 "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h44_",
                                 "static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_",
                                 std::move(callback), std::nullopt);
}

Gui::Button::ClickableTilesetButtonPtr makeYellowButtonH44(const std::string& text, std::function<void()> callback)
{
    return makeTilesetTextButton(text, "static/data/font/normal_bold.fnt", getNamedColor("title"),
                                 "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h44_",
                                 "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h44_",
                                 std::move(callback), std::nullopt);
}

cocos2d::ccColor3B itemQualityColor(const ItemTpl* tpl)
{
    if (tpl) {
        const auto& qualities = World::instance().getQualities();
        const auto quality = qualities.find(tpl->quality());
        if (quality != qualities.end()) {
            const HtmlColor c = quality->second.getColor();
            return cocos2d::ccColor3B{c.red(), c.green(), c.blue()};
        }
    }
    return getNamedColor("standart");
}

const std::shared_ptr<GUIFrame>& prepareTileRow(Gui::Notification::Item::Frame& tile, int32_t spacing)
{
    tile.setActionTarget(&tile, 0);
    tile.setAutoHeight(true);
    const GUIFramePtr& content = tile.getContentFrame();
    content->setLayout(FrameLayout::Horizontal, spacing);
    content->setChildAlignment(6);
    content->setAutoHeight(true);
    return content;
}

std::shared_ptr<GUIFrame> makeTileColumn(int32_t spacing, int32_t alignment)
{
    GUIFramePtr column = GUIFrame::create();
    column->init_construct();
    column->setLayout(FrameLayout::Vertical, spacing);
    column->setChildAlignment(alignment);
    column->setAutoHeight(true);
    return column;
}

std::shared_ptr<GUIItemCell> makeTileItemCell(int32_t itemTplId)
{
    auto cell = GUIItemCell::create("static/data/gui/icons/notification/iconbg.png", "repUp",
                                    "static/data/gui/userInfo/item_info_overlay_41_41.png");
    cell->setItemTplId(itemTplId);
    return cell;
}
