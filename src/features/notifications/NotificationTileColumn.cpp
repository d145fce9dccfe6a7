#include "features/notifications/NotificationTileColumn.h"

#include "app/GuiScale.h"
#include "core/HtmlColor.h"
#include "core/NamedColors.h"
#include "features/notifications/OutForItemFrame.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/windows/NotificationItems.h"

#include <algorithm>

namespace notification_tile_column_detail {

const char* const kDefaultFont = "static/data/font/normal_bold.fnt";

void applyColour(GUIWidget& widget, const std::string& colour)
{
    if (colour.empty())
        return;
    if (colour[0] == '#' || colour.compare(0, 2, "0x") == 0) {
        uint32_t value = 0;
        parseColor(value, colour);
        widget.setColor(cocos2d::ccColor3B{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)});
        return;
    }
    widget.setColor(getNamedColor(colour));
}

} // namespace notification_tile_column_detail

NotificationTileColumn::NotificationTileColumn(std::weak_ptr<Gui::Notification::ItemsFrame> column)
    : column_(std::move(column))
{
}

NotificationTileColumn::~NotificationTileColumn() = default;

std::shared_ptr<Gui::Notification::Item::Frame> NotificationTileColumn::buildTile(const NotificationRequests::Tile& tile)
{
    namespace detail = notification_tile_column_detail;
    if (tile.kind == "outOfItem" && tile.item)
        return Modules::Notifications::OutForItem::ItemFrame::create(*tile.item, tile.beltItem, tile.stock);
    std::optional<float> lifetime;
    if (tile.closeAfter > 0.0)
        lifetime = float(tile.closeAfter);
    auto frame = std::make_shared<Gui::Notification::Item::Frame>(tile.icon, nullptr, lifetime, tile.pauseTimer);
    frame->init_construct();
    const GUIFramePtr& content = frame->getContentFrame();
    const int32_t wrap = std::max(0, content->getWidth());
    for (const NotificationRequests::TileText& line : tile.texts) {
        const std::string& font = line.font.empty() ? std::string(detail::kDefaultFont) : line.font;
        GUIWidgetPtr widget;
        // Money income carries a price markup; every other line, player and
        // template texts among them, is shown as plain text.
        if (tile.kind == "moneyIncome")
            widget = createButtonCaption(line.text, font, std::nullopt);
        else
            widget = GUILabel::create(line.text, font, wrap);
        if (!widget)
            continue;
        detail::applyColour(*widget, line.colour);
        content->addWidget(widget);
    }
    for (const NotificationRequests::TileAction& action : tile.actions) {
        std::function<void()> run = action.run;
        auto button = makeTilesetTextButton(
            action.caption, "static/data/font/normal.fnt", getNamedColor("title"),
            "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h44_",
            "static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_",
            [run] {
                if (run)
                    run();
            },
            std::nullopt);
        if (button)
            content->addWidget(button);
    }
    content->updateLayout();
    frame->updateLayout();
    return frame;
}

void NotificationTileColumn::forgetClosed()
{
    for (auto it = shown_.begin(); it != shown_.end();) {
        auto widget = it->widget.lock();
        if (!widget || !widget->getParent())
            it = shown_.erase(it);
        else
            ++it;
    }
}

std::list<NotificationTileColumn::Shown>::iterator NotificationTileColumn::findShown(const std::string& kind,
                                                                                     int32_t key)
{
    forgetClosed();
    for (auto it = shown_.begin(); it != shown_.end(); ++it)
        if (it->tile.kind == kind && it->tile.key == key)
            return it;
    return shown_.end();
}

void NotificationTileColumn::addTile(const NotificationRequests::Tile& tile)
{
    auto column = column_.lock();
    if (!column)
        return;
    forgetClosed();
    auto widget = buildTile(tile);
    column->addItem(widget);
    shown_.push_back({tile, widget});
}

NotificationRequests::Tile* NotificationTileColumn::findTile(const std::string& kind, int32_t key)
{
    auto it = findShown(kind, key);
    return it == shown_.end() ? nullptr : &it->tile;
}

std::shared_ptr<Gui::Notification::Item::Frame> NotificationTileColumn::findWidget(const std::string& kind,
                                                                                   int32_t key)
{
    auto it = findShown(kind, key);
    return it == shown_.end() ? nullptr : it->widget.lock();
}

bool NotificationTileColumn::removeFirstTile(const std::function<bool(const NotificationRequests::Tile&)>& match)
{
    forgetClosed();
    for (auto it = shown_.begin(); it != shown_.end(); ++it) {
        if (!match(it->tile))
            continue;
        auto widget = it->widget.lock();
        shown_.erase(it);
        if (auto column = column_.lock(); column && widget)
            column->removeItem(widget);
        return true;
    }
    return false;
}

bool NotificationTileColumn::removeTile(const std::string& kind, int32_t key)
{
    auto it = findShown(kind, key);
    if (it == shown_.end())
        return false;
    auto widget = it->widget.lock();
    shown_.erase(it);
    if (auto column = column_.lock(); column && widget)
        column->removeItem(widget);
    return true;
}
