#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// What an opening of the ammunition panel is for: buying, the captain's
// advice against a target or for a shield, or choosing what to fire.
enum class GUIAmmoPanelMode : int32_t { Buy = 0, AdviseTarget = 1, AdviseShield = 2, Fire = 3 };

// The ammunition panel of sea fights "ammoPanel", a group window a third of
// the screen wide.
class GUIAmmoPanel : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAmmoPanel> create();

    GUIAmmoPanel();

    // Shows the panel for the ship part (a target or a shield; 0 for none)
    // in the mode, and opens it.
    void showPart(int32_t part, GUIAmmoPanelMode mode);
    int32_t getPart() const { return part_; }
    GUIAmmoPanelMode getMode() const { return mode_; }

    const GUIFramePtr& getContentFrame() const { return content_; }

private:
    GUIFramePtr content_;
    GUIWidgetPtr list_;
    int32_t selected_ = -1;
    int32_t part_ = 0;
    GUIAmmoPanelMode mode_ = GUIAmmoPanelMode::Buy;
};
