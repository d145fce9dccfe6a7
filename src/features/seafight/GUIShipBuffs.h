#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class GUIAvailableBuffsPanel;
class GUILabel;
class GUIListPanel;
class GUIShipBuffsPanel;

// The ship buffs window "shipBuffsWindow": the active buffs above the buffs
// on sale, in one scrolling list.
class GUIShipBuffs : public GUIWindow2 {
public:
    static std::shared_ptr<GUIShipBuffs> create();

    GUIShipBuffs();
    ~GUIShipBuffs() override;

    const std::shared_ptr<GUIListPanel>& getList() const { return list_; }
    const GUIFramePtr& getActiveBlock() const { return activeBlock_; }
    const GUIFramePtr& getAvailableBlock() const { return availableBlock_; }
    const std::shared_ptr<GUIShipBuffsPanel>& getActivePanel() const { return activePanel_; }

private:
    std::shared_ptr<GUIListPanel> list_;
    GUIFramePtr activeBlock_;
    std::shared_ptr<GUILabel> activeCaption_;
    std::shared_ptr<GUIShipBuffsPanel> activePanel_;
    GUIFramePtr availableBlock_;
    std::shared_ptr<GUILabel> availableCaption_;
    std::shared_ptr<GUIAvailableBuffsPanel> availablePanel_;
};
