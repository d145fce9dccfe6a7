#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The ammunition panel of sea fights "ammoPanel", a group window a third of
// the screen wide.
class GUIAmmoPanel : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAmmoPanel> create();

    GUIAmmoPanel();

    const GUIFramePtr& getContentFrame() const { return content_; }

private:
    GUIFramePtr content_;
    GUIWidgetPtr list_;
    int32_t selected_ = -1;
};
