#pragma once

#include "data/ItemData.h"
#include "gui/windows/NotificationItems.h"

#include <memory>

class GUIItemCell;
class GUILabel;
namespace Gui {
namespace Button {
class ClickableTilesetButton;
}
} // namespace Gui

namespace Modules {
namespace Notifications {
namespace OutForItem {

// The tile of an item used up from a belt or the automatic use: the item's
// cell, a column with the heading, the item's name in its quality's colour
// and, when the tavern room still holds the item, the stock line, then
// "Купить", which opens the shop on the item. The player model finds it again
// by its node tag (the item's template id) to remove it when the item is back.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    // beltItem: the template goes to a belt or the moroks' belt (else the item
    // was set up for automatic use); stock: the tavern room holds the item.
    static std::shared_ptr<ItemFrame> create(const ItemData& item, bool beltItem, bool stock);
    ItemFrame(const ItemData& item, bool beltItem, bool stock);
    ~ItemFrame() override;

    const ItemData& getItem() const { return item_; }
    bool isBeltItem() const { return beltItem_; }
    bool hasStock() const { return stock_; }
    int32_t getItemTplId() const { return itemTplId_; }

    const std::shared_ptr<GUIItemCell>& getItemCell() const { return cell_; }
    const GUIFramePtr& getTextColumn() const { return column_; }
    const std::shared_ptr<GUILabel>& getHeadingLabel() const { return heading_; }
    const std::shared_ptr<GUILabel>& getNameLabel() const { return name_; }
    // Null without stock.
    const std::shared_ptr<GUILabel>& getStockLabel() const { return stockLabel_; }
    const std::shared_ptr<Gui::Button::ClickableTilesetButton>& getBuyButton() const { return buy_; }

private:
    void buildContent();

    ItemData item_;
    bool beltItem_ = false;
    bool stock_ = false;
    int32_t itemTplId_ = 0;
    std::shared_ptr<GUIItemCell> cell_;
    GUIFramePtr column_;
    std::shared_ptr<GUILabel> heading_;
    std::shared_ptr<GUILabel> name_;
    std::shared_ptr<GUILabel> stockLabel_;
    std::shared_ptr<Gui::Button::ClickableTilesetButton> buy_;
};

} // namespace OutForItem
} // namespace Notifications
} // namespace Modules
