#pragma once

#include "engine/ccColor3B.h"
#include "gui/core/GUIFrame.h"

class GUISprite;
class GUICircleProgressBar;
using GUICircleProgressBarPtr = std::shared_ptr<GUICircleProgressBar>;

// Progress as a coloured sector of a black disc starting at the top, under a
// background picture, an optional overlay and an optional knob that travels
// round the rim.
class GUICircleProgressBar : public GUIFrame {
public:
    static GUICircleProgressBarPtr create(const std::string& background, const std::string& overlay,
                                          const std::string& knob, const cocos2d::ccColor3B& color);
    GUICircleProgressBar();
    ~GUICircleProgressBar() override;

    void draw() override;
    void setProgress(bool clockwise, float progress);

    float getProgress() const { return progress_; }
    bool isClockwise() const { return clockwise_; }
    const std::shared_ptr<GUISprite>& getKnob() const { return knob_; }

private:
    float progress_ = 0.0f;
    int32_t segments_ = 20;
    cocos2d::ccColor3B color_{255, 255, 255};
    std::shared_ptr<GUISprite> knob_;
    bool clockwise_ = false;
};
