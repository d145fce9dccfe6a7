#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIArrowScroll;
class GUIItemCells;
class GUILabel;
class GUITabPanel;

// The content of the area items window: a tab row, a caption strip, the item
// grid and the page arrows, from top to bottom.
class GUIAreaItemsBag : public GUIFrame {
public:
    static std::shared_ptr<GUIAreaItemsBag> create();

    GUIAreaItemsBag();
    ~GUIAreaItemsBag() override;

    const std::shared_ptr<GUITabPanel>& getTabRow() const { return tabRow_; }
    const GUIFramePtr& getCaptionStrip() const { return captionStrip_; }
    const std::shared_ptr<GUIArrowScroll>& getArrows() const { return arrows_; }
    const std::shared_ptr<GUIItemCells>& getGrid() const { return grid_; }

private:
    std::shared_ptr<GUITabPanel> tabRow_;
    GUIFramePtr captionStrip_;
    std::shared_ptr<GUILabel> captionLabel_;
    std::shared_ptr<GUIItemCells> grid_;
    std::shared_ptr<GUIArrowScroll> arrows_;
    int32_t page_ = 0;
    int32_t selectedTab_ = -1;
};
