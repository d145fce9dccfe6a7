#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <vector>

// The bubble that lists the members of the player's party so that an item can
// be handed to one of them: a left-pointing arrow beside the content frame.
class GUILootPopup : public GUIFrame {
public:
    static std::shared_ptr<GUILootPopup> create();

    GUILootPopup();
    ~GUILootPopup() override;

    // Rebuilds one row per party member in the content frame.
    void refresh();

    const GUIFramePtr& getArrowFrame() const { return arrowFrame_; }
    const GUIFramePtr& getContentFrame() const { return contentFrame_; }
    const std::vector<std::string>& getNicks() const { return nicks_; }

private:
    GUIFramePtr arrowFrame_;
    GUIFramePtr contentFrame_;
    std::vector<std::string> nicks_;
    std::weak_ptr<GUIWidget> target_;
    std::string itemId_;
};
