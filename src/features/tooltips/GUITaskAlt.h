#pragma once

#include "features/tooltips/GUIBaseAlt.h"

// The tooltip of one of the player's tasks ("task"): its title and its goals,
// each coloured by its state. It stands right of the widget that asked for
// it and does not follow the pointer.
class GUITaskAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUITaskAlt> create(const EventParams& data);

    explicit GUITaskAlt(const EventParams& data);
    ~GUITaskAlt() override;

    // Left edge 8 right of the node's right edge, centred on its middle.
    void anchorToWidget(cocos2d::CCNode* requester) override;

    // The goals' frame; null for a task the player does not have.
    const GUIFramePtr& goalsFrame() const { return goals_; }

private:
    GUIFramePtr goals_;
};
