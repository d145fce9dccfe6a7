#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUILabel;
class GUISprite;

// The offer icon over the right end of the bottom bar ("chestBonusIcon"):
// a picture, a title and a "VIP" caption; closed until an offer shows.
class GUIChestBonusIcon : public GUIFrame {
public:
    static std::shared_ptr<GUIChestBonusIcon> create();
    GUIChestBonusIcon();
    ~GUIChestBonusIcon() override;

    // -1 hidden; 0 and 1 the two offer modes.
    int32_t getDisplayState() const { return displayState_; }
    const std::shared_ptr<GUISprite>& getIcon() const { return icon_; }
    const std::shared_ptr<GUILabel>& getTitleLabel() const { return titleLabel_; }
    const GUIFramePtr& getCaptionFrame() const { return captionFrame_; }

private:
    int32_t displayState_ = -1;
    bool offerActive_ = false;
    std::shared_ptr<GUISprite> icon_;
    std::shared_ptr<GUILabel> titleLabel_;
    GUIFramePtr captionFrame_;
};
