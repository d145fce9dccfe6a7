#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <unordered_map>

// The curse dialog "curseUserDialog": an upper and a lower frame that its own
// code fills when it opens.
class GUICurseUserDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUICurseUserDialog> create();

    GUICurseUserDialog();

private:
    std::unordered_map<int32_t, GUIWidgetPtr> cursesById_;
    GUIFramePtr lowerFrame_;
    GUIFramePtr upperFrame_;
    bool sent_ = false;
};
