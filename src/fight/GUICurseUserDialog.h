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

    // Builds its frames again from the player's curse items.
    void buildContent() { ++contentBuilds_; }
    int32_t getContentBuilds() const { return contentBuilds_; }

private:
    std::unordered_map<int32_t, GUIWidgetPtr> cursesById_;
    GUIFramePtr lowerFrame_;
    GUIFramePtr upperFrame_;
    bool sent_ = false;
    int32_t contentBuilds_ = 0;
};
