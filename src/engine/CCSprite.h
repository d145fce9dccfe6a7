#pragma once

#include "engine/CCNode.h"
#include "engine/CCProtocols.h"
#include "engine/CCSpriteFrame.h"
#include "engine/ccQuad.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace cocos2d {

class CCShader;
class CCSpriteBatchNode;
class CCSprite;
using CCSpritePtr = std::shared_ptr<CCSprite>;

// A value set on the sprite's shader before it draws: kind 0 to 3 is one to
// four floats.
struct ShaderUniform {
    std::string name;
    int32_t kind = 0;
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// A node showing one rectangle of a texture as a tinted quad: drawn from its
// own vertex buffer, or through a batch node's atlas when batched.
class CCSprite : public CCNode, public CCTextureProtocol, public CCRGBAProtocol {
public:
    static constexpr uint32_t kNoAtlasIndex = 0xFFFFFFFFu;
    // Parent-transform bits of batched sprites.
    enum : uint32_t { kHonorTranslate = 1, kHonorRotate = 2, kHonorScale = 4, kHonorSkew = 8, kHonorAll = 15 };

    static CCSpritePtr create();
    static CCSpritePtr createWithTexture(const CCTexture2DPtr& texture);
    static CCSpritePtr createWithSpriteFrame(const CCSpriteFramePtr& frame);

    CCSprite();
    ~CCSprite() override;

    void setRotation(float degrees) override;
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setPosition(const CCPoint& position) override;
    void setSkewX(float degrees) override;
    void setSkewY(float degrees) override;
    void setAnchorPoint(const CCPoint& point) override;
    void setVisible(bool visible) override;
    void draw() override;

    uint8_t getOpacity() const override { return opacity_; }
    void setOpacity(uint8_t opacity) override;
    ccColor3B getColor() const override { return colorUnmodified_; }
    void setColor(const ccColor3B& color) override;
    virtual void drawQuad(const std::shared_ptr<CCShader>& shader);
    ccBlendFunc getBlendFunc() const override { return blendFunc_; }
    void setBlendFunc(const ccBlendFunc& blend) override { blendFunc_ = blend; }
    virtual bool init();
    void setOpacityModifyRGB(bool modify) override { opacityModifyRGB_ = modify; }
    bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }
    void setTexture(const CCTexture2DPtr& texture) override;
    CCTexture2DPtr getTexture() const override { return texture_; }

    // Through the shared texture cache; false (and nothing changed) when the
    // file cannot be loaded.
    bool initWithFile(const char* path);
    void setDisplayFrame(const CCSpriteFramePtr& frame);
    void setTextureRect(const CCRectangle& rect, bool rotated, const CCSize& untrimmedSize);
    void setTextureCoords(const CCRectangle& rect);
    void updateColor();

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    const ccQuad& getQuad() const { return quad_; }
    ccQuad& quad() { return quad_; }
    const CCRectangle& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    const CCPoint& getOffsetPosition() const { return offsetPosition_; }
    const ccColor3B& getDisplayedColor() const { return color_; }
    const std::string& getShaderName() const { return shaderName_; }
    void setShaderName(const std::string& name) { shaderName_ = name; }
    std::map<std::string, ShaderUniform>& uniforms() { return uniforms_; }
    uint32_t getVertexBuffer() const { return vertexBuffer_; }
    bool isVertexBufferDirty() const { return vertexBufferDirty_; }
    bool isDirty() const { return dirty_; }
    void setDirty(bool dirty) { dirty_ = dirty; }
    uint32_t getAtlasIndex() const { return atlasIndex_; }
    uint32_t getParentTransformBits() const { return honorParentTransform_; }
    void setParentTransformBits(uint32_t bits) { honorParentTransform_ = bits; }
    // The batch the sprite belongs to, null when it draws itself or when that
    // batch no longer exists.
    CCSpriteBatchNode* getBatchNode() const;

private:
    friend class CCSpriteBatchNode;
    void deleteVertexBuffer();

    uint8_t opacity_ = 255;
    ccColor3B color_{255, 255, 255};
    std::string shaderName_;
    std::map<std::string, ShaderUniform> uniforms_;
    uint32_t vertexBuffer_ = 0;
    bool vertexBufferDirty_ = false;
    uint32_t atlasIndex_ = kNoAtlasIndex;
    CCSpriteBatchNode* batchNode_ = nullptr;
    // Expires with the batch: a batch destroyed before its sprites leaves
    // them unbatched instead of pointing at freed memory.
    std::weak_ptr<void> batchAlive_;
    uint32_t honorParentTransform_ = kHonorAll;
    bool dirty_ = false;
    ccBlendFunc blendFunc_;
    CCTexture2DPtr texture_;
    CCRectangle rect_;
    bool rectRotated_ = false;
    CCPoint offsetPosition_;
    CCPoint unflippedOffsetPositionFromCenter_;
    ccQuad quad_;
    ccColor3B colorUnmodified_{255, 255, 255};
    bool opacityModifyRGB_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace cocos2d
