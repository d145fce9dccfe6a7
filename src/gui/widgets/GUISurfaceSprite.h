#pragma once

#include "engine/CCProtocols.h"
#include "engine/CCRectangle.h"
#include "gui/widgets/GUISprite.h"

namespace cocos2d {
class CCRenderTexture;
}

class GUISurfaceSprite;
using GUISurfaceSpritePtr = std::shared_ptr<GUISurfaceSprite>;

// A picture of another widget: the widget's visible content drawn into a
// render texture, kept while the size stays the same.
class GUISurfaceSprite : public GUISprite {
public:
    static GUISurfaceSpritePtr create(bool stencil);

    explicit GUISurfaceSprite(bool stencil);
    ~GUISurfaceSprite() override;

    // Draws the widget's visible content; rect becomes its bounds (raised to
    // the texture's size). Without a widget or content the texture goes.
    void render(GUIWidget* widget, cocos2d::CCRectangle& rect);

    const std::shared_ptr<cocos2d::CCRenderTexture>& getRenderTexture() const { return renderTexture_; }

private:
    std::shared_ptr<cocos2d::CCRenderTexture> renderTexture_;
    bool stencil_ = false;
};

// The base widget with the overlay sprite drawn over it in the blend
// function, as a new texture the base's size (the overlay masked by the base,
// for example). Empty when either is missing or the texture cannot be made.
std::shared_ptr<cocos2d::CCTexture2D> composeWidgetsIntoSprite(GUIWidget* base, GUISprite* overlay,
                                                               const cocos2d::ccBlendFunc& blend);
