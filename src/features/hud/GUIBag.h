#pragma once

#include "engine/CCSize.h"
#include "gui/core/GUIFrame.h"
#include "player/TargetObjectVO.h"

#include <memory>
#include <string>
#include <vector>

class GUIFrameButton;

// The bag half of the character window: a strip of tabs (all items, the
// damaged items, one tab per item type in the bag), a caption strip with the
// tab's title, the weight against the capacity and a character button, and
// the items of the current tab. Model events only mark the content stale;
// an open bag rebuilds it once per frame, a closed one on its next opening.
class GUIBag : public GUIFrame {
public:
    // Tab ids besides the item type ids.
    static constexpr int32_t AllItemsTab = -1;
    static constexpr int32_t RepairTab = -2;

    // size: the bag's size; tabsRightMargin: the right inner margin of the
    // tab strip (the character window passes the width of its title-bar
    // buttons).
    GUIBag(const cocos2d::CCSize& size, int32_t tabsRightMargin);
    ~GUIBag() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void clientUpdate(float dt) override;
    void onOpen() override;
    void onClose() override;

    // Marks the content stale; an open bag rebuilds at once.
    void refresh();
    // Marks the content stale; an open bag rebuilds at its next frame, so a
    // burst of item events rebuilds it once.
    void requestRebuild() { contentBuilt = false; }
    // Shows the tab of the item template's type from its first page and
    // rebuilds the bag; a template whose kind, subtype or type is missing
    // keeps the current tab.
    void showItemTab(int32_t itemTplId);
    // The bag's item records for a tab: the damaged ones for the repair tab,
    // the ones of the item type otherwise (items whose type cannot be found
    // belong to no type tab).
    static int32_t countItemsForTab(int32_t tabId);

    void buildTabs();
    void fillCells();
    void updateWeightText();

    // The tab ids in strip order: all items, the item types with items (by
    // their order), the repair tab when there is something to repair.
    const std::vector<int32_t>& getTabs() const { return tabs_; }
    const std::string& getCaptionText() const { return captionText_; }
    const std::string& getWeightMarkup() const { return weightMarkup_; }
    int32_t getWeight() const { return weight_; }
    int32_t getTabsRightMargin() const { return tabsRightMargin_; }
    const std::shared_ptr<GUIFrameButton>& getCharacterButton() const { return characterButton_; }
    // The ids of the target that the bag's items carry, in the target's order.
    const std::vector<int32_t>& getSelectedTpls() const { return selectedTpls_; }

    int32_t currentTab = AllItemsTab;
    int32_t page = 0;
    // The tabs, the items and the weight follow the player model.
    bool contentBuilt = false;
    // The items follow the current fight state.
    bool fightStateApplied = false;
    // A followed task goal's target: its ids are the item templates to mark.
    TargetObjectVO target;

private:
    void rebuild();

    int32_t tabsRightMargin_ = 0;
    int32_t weight_ = 0;
    std::string captionText_;
    std::string weightMarkup_;
    std::vector<int32_t> tabs_;
    std::vector<int32_t> selectedTpls_;
    GUIFramePtr captionStrip_;
    std::shared_ptr<GUIFrameButton> characterButton_;
};
