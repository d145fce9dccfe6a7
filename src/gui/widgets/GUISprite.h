#pragma once

#include "core/EventDispatcher.h"
#include "engine/CCProtocols.h"
#include "engine/CCSprite.h"
#include "gui/core/GUIWidget.h"

#include <map>
#include <memory>
#include <string>

namespace cocos2d {
class CCTexture2D;
}

class GUISprite;
using GUISpritePtr = std::shared_ptr<GUISprite>;

// The picture widget: one image from an atlas frame or an already loaded
// texture, named by its file path, with its own scale (2 x guiScale by
// default), flips, rotation, blend function, tint, shader and an optional
// pulse of its opacity. The button look darkens it while pressed or hovered
// and draws it grey while touch is disabled. Reports Evt::SpriteImageSet
// ("success") on its own dispatcher.
class GUISprite : public GUIWidget, public EventDispatcher {
public:
    static GUISpritePtr create(const std::string& path);
    static GUISpritePtr createWithTexture(const std::shared_ptr<cocos2d::CCTexture2D>& texture);

    GUISprite();
    ~GUISprite() override;

    void clientUpdate(float dt) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(const cocos2d::ccColor3B& color) override;
    void setTouchEnabled(bool enabled) override;
    void setPressed(bool pressed) override;
    void setHovered(bool hovered) override;

    virtual void updateSprite();
    virtual void updateLook();
    virtual void setRotation(float degrees) override;
    virtual void setBlendFunc(uint32_t source, uint32_t destination);
    virtual void setScaleX(float scale) override;
    virtual void setScaleY(float scale) override;
    virtual void setScale(float scale) override;
    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    // True when the sprite shows the image (also for an empty path, which
    // removes it). A quiet failure keeps the previous picture and reports
    // nothing.
    virtual bool setImage(const std::string& path, bool quiet);
    virtual bool setTexture(const std::shared_ptr<cocos2d::CCTexture2D>& texture, bool quiet);

    void setShaderUniform(const std::string& name, float value);
    void setShaderUniform(const std::string& name, float a, float b);
    void setShaderName(const std::string& name) { shaderName_ = name; }
    const std::string& getShaderName() const { return shaderName_; }

    void setPulsing(bool pulsing) { pulsing_ = pulsing; }
    bool isPulsing() const { return pulsing_; }
    float getPulsePhase() const { return pulsePhase_; }
    void setButtonLook(bool on) { buttonLook_ = on; }
    bool hasButtonLook() const { return buttonLook_; }
    void setDarkened(bool on) { darkened_ = on; }
    bool isDarkened() const { return darkened_; }

    const cocos2d::CCSpritePtr& getInnerSprite() const { return inner_; }
    float getSpriteScaleX() const { return scaleX_; }
    float getSpriteScaleY() const { return scaleY_; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    float getSpriteRotation() const { return rotation_; }
    const cocos2d::ccBlendFunc& getBlendFunc() const { return blend_; }

protected:
    void removeInner();
    void showInner(const cocos2d::CCSpritePtr& sprite);
    void reportImageSet(bool success);

    cocos2d::CCSpritePtr inner_;
    cocos2d::ccBlendFunc blend_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    bool flipX_ = false;
    bool flipY_ = false;
    float rotation_ = 0.0f;
    bool pulsing_ = false;
    float pulsePhase_ = 0.0f;
    std::string shaderName_;
    std::map<std::string, cocos2d::ShaderUniform> uniforms_;
    bool buttonLook_ = false;
    bool darkened_ = false;
};

// The channel value of the button look's darkening: floor(2c / 3).
uint8_t darkenedChannel(uint8_t c);
