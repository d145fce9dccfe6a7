#pragma once

#include "location/objects/MapObject.h"

#include <memory>

class GUIFrameButton;

// A text button standing on the location map for an area link: the link's
// title on a coloured button hanging below and right of its point.
class GUIAreaButton : public MapObject {
public:
    explicit GUIAreaButton(GUIFrame* owner);
    ~GUIAreaButton() override;

    void draw() override;
    void setSelected(bool on) override;
    void setHovered(bool on) override;
    bool hitTest(const cocos2d::CCPoint& point) override;
    bool initWithLink(int32_t linkId, const std::string& block) override;

    const std::shared_ptr<GUIFrameButton>& getButton() const { return button_; }

private:
    std::shared_ptr<GUIFrameButton> button_;
};
