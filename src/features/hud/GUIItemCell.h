#pragma once

#include "data/ItemData.h"
#include "data/NpcItem.h"
#include "features/hud/GUICell.h"

#include <functional>
#include <optional>

class GUIItemCell;
using GUIItemCellPtr = std::shared_ptr<GUIItemCell>;

// An item cell bound to an item template, with a display mode and the title
// and colour name of its information button.
class GUIItemCell : public GUICell {
public:
    static GUIItemCellPtr create(const std::string& background, const std::string& font, const std::string& overlay);
    GUIItemCell(const std::string& background, const std::string& font, const std::string& overlay);
    ~GUIItemCell() override;

    void setMode(int32_t mode) { mode_ = mode; }
    int32_t getMode() const { return mode_; }
    void setTitle(const std::string& title) { title_ = title; }
    const std::string& getTitle() const { return title_; }
    void setTitleColorName(const std::string& name) { titleColor_ = name; }
    const std::string& getTitleColorName() const { return titleColor_; }
    const std::string& getFont() const { return font_; }

    // The item record, the NPC offer and the highest level the cell shows
    // (for the item information a hold opens).
    void setItemData(std::optional<ItemData> item) { itemData_ = std::move(item); }
    const std::optional<ItemData>& getItemData() const { return itemData_; }
    void setNpcItem(std::optional<NpcItem> item) { npcItem_ = std::move(item); }
    const std::optional<NpcItem>& getNpcItem() const { return npcItem_; }
    void setMaxLevel(int32_t level) { maxLevel_ = level; }
    int32_t getMaxLevel() const { return maxLevel_; }
    // Binds the player's own item of the template with its count at place
    // (0 and no item when the player has none there) and requires one: a
    // smaller count shows the lack mark.
    void setUserItem(int32_t itemTplId, const std::string& place);
    int32_t getRequiredCount() const { return requiredCount_; }
    // The check mark at the bottom left (an item the player uses
    // automatically), made on first use.
    void setChecked(bool checked);
    bool isChecked() const;

    // What a click on the cell does; the owner of the cell sets it.
    void setUseAction(std::function<void(GUIItemCell&)> action) { useAction_ = std::move(action); }
    void runUseAction();

private:
    std::string font_;
    std::string title_;
    std::string titleColor_;
    int32_t mode_ = 0;
    std::optional<ItemData> itemData_;
    std::optional<NpcItem> npcItem_;
    int32_t maxLevel_ = 0;
    int32_t requiredCount_ = -1;
    std::shared_ptr<GUISprite> checkMark_;
    std::function<void(GUIItemCell&)> useAction_;
};
