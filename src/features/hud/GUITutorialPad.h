#pragma once

#include "gui/core/GUIFrame.h"

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>

class GUILabel;

namespace cocos2d {
class CCRenderTexture;
}

// The tutorial pad "tutorialPad": a full-screen separate layer that darkens
// the screen with its mask, except where the tutorial points, and shows a
// glow with a label. It starts hidden and closed.
class GUITutorialPad : public GUIFrame {
public:
    static std::shared_ptr<GUITutorialPad> create();

    GUITutorialPad();
    ~GUITutorialPad() override;

    const GUIFramePtr& getOverlay() const { return overlay_; }
    const GUIFramePtr& getGlowFrame() const { return glowFrame_; }
    const std::shared_ptr<GUILabel>& getGlowLabel() const { return glowLabel_; }
    const std::shared_ptr<cocos2d::CCRenderTexture>& getMask() const { return mask_; }
    // Red, green, blue and alpha of the mask's clear colour.
    const std::array<float, 4>& getMaskClearColor() const { return maskClearColor_; }

private:
    void makeMask(int32_t width, int32_t height);

    GUIFramePtr overlay_;
    GUIWidgetPtr target_;
    GUIWidgetPtr arrow_;
    GUIFramePtr glowFrame_;
    std::shared_ptr<GUILabel> glowLabel_;
    std::map<std::string, GUIWidgetPtr> blocks_;
    std::list<std::string> queue_;
    int32_t step_ = 0;
    std::shared_ptr<cocos2d::CCRenderTexture> mask_;
    std::array<float, 4> maskClearColor_{0.0f, 0.0f, 0.0f, 0.0f};
};
