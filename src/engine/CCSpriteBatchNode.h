#pragma once

#include "engine/CCNode.h"
#include "engine/CCProtocols.h"
#include "engine/CCTextureAtlas.h"

#include <cstdint>
#include <memory>

namespace cocos2d {

class CCSprite;
class CCSpriteBatchNode;
using CCSpriteBatchNodePtr = std::shared_ptr<CCSpriteBatchNode>;

// Draws the quads of many sprites of one texture with one call. Filled
// explicitly with insertQuadFromSprite; children are never visited.
class CCSpriteBatchNode : public CCNode, public CCTextureProtocol {
public:
    static constexpr uint32_t kDefaultCapacity = 4;

    static CCSpriteBatchNodePtr createWithTexture(const CCTexture2DPtr& texture,
                                                  uint32_t capacity = kDefaultCapacity);

    CCSpriteBatchNode();
    ~CCSpriteBatchNode() override;

    bool initWithTexture(uint32_t capacity, const CCTexture2DPtr& texture);
    // Index < 0 appends. The sprite's corners are computed relative to the
    // batch from its transform values and those of its parents.
    void insertQuadFromSprite(const std::shared_ptr<CCSprite>& sprite, int32_t index);
    // Recomputes a batched sprite's corners and writes its quad.
    void updateQuadFromSprite(CCSprite& sprite);

    void removeAllChildren() override;
    void draw() override;
    void visit() override;

    CCTexture2DPtr getTexture() const override;
    void setTexture(const CCTexture2DPtr& texture) override;
    void setBlendFunc(const ccBlendFunc& blend) override { blendFunc_ = blend; }
    ccBlendFunc getBlendFunc() const override { return blendFunc_; }

    const CCTextureAtlasPtr& getTextureAtlas() const { return atlas_; }

private:
    friend class CCSprite;
    void updateBlendFunc();

    ccBlendFunc blendFunc_;
    CCTextureAtlasPtr atlas_;
    std::shared_ptr<int> alive_;
};

} // namespace cocos2d
