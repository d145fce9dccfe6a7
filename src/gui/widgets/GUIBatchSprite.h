#pragma once

#include "engine/CCProtocols.h"
#include "gui/core/GUIWidget.h"

namespace cocos2d {
class CCSpriteBatchNode;
}

class GUIBatchSprite;
using GUIBatchSpritePtr = std::shared_ptr<GUIBatchSprite>;

// A picture built in one sprite batch from atlas frames: a frame with
// mirrored copies (mode bit 1 beside it, bit 2 above it, mode 3 all four
// quarters) or, in mode 4, the three pieces "<name>_top.png", "_left.png"
// and "_right.png".
class GUIBatchSprite : public GUIWidget {
public:
    static constexpr int32_t kThreePieces = 4;

    static GUIBatchSpritePtr create(const std::string& name, int32_t mode);

    GUIBatchSprite();
    ~GUIBatchSprite() override;

    void setOpacity(uint8_t opacity) override;
    void setColor(const cocos2d::ccColor3B& color) override;

    virtual void updateSprite();
    virtual void updateLook();
    void setRotation(float degrees) override;
    virtual void setBlendFunc(uint32_t source, uint32_t destination);
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setScale(float scale) override;
    virtual void setImage(const std::string& name, int32_t mode);

    const std::shared_ptr<cocos2d::CCSpriteBatchNode>& getBatchNode() const { return batch_; }

private:
    std::shared_ptr<cocos2d::CCSpriteBatchNode> batch_;
    cocos2d::ccBlendFunc blend_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
};
