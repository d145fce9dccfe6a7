#pragma once

#include "engine/CCTexture2D.h"
#include "engine/ccColor4B.h"
#include "engine/ccQuad.h"

#include <cstdint>
#include <memory>
#include <string>

namespace cocos2d {

// Many textured, coloured quads of one texture, drawn with one call from two
// GL buffers that mirror the quad and index arrays.
class CCTextureAtlas {
public:
    // Indices are 16-bit: 65536 vertices are 16384 quads. The atlas refuses
    // to grow beyond that rather than wrap its indices.
    static constexpr uint32_t kMaxQuads = 16384;

    CCTextureAtlas() = default;
    virtual ~CCTextureAtlas();
    CCTextureAtlas(const CCTextureAtlas&) = delete;
    CCTextureAtlas& operator=(const CCTextureAtlas&) = delete;

    // Null when the arrays cannot be made or the capacity is above kMaxQuads.
    static std::shared_ptr<CCTextureAtlas> createWithTexture(const CCTexture2DPtr& texture, uint32_t capacity);
    bool initWithTexture(const CCTexture2DPtr& texture, uint32_t capacity);

    virtual uint32_t getTotalQuads() const { return totalQuads_; }
    virtual uint32_t getCapacity() const { return capacity_; }
    virtual CCTexture2DPtr getTexture() const { return texture_; }
    virtual void setTexture(const CCTexture2DPtr& texture);
    virtual ccQuad* getQuads() { return quads_; }

    void setupIndices();
    // Fills both GL buffers with the whole capacity, making them first when
    // needed.
    void uploadBuffers();
    // Index below the capacity; others are ignored.
    void updateQuad(const ccQuad& quad, uint32_t index);
    // Index at most the number in use, with room for one more; others are
    // ignored.
    void insertQuad(const ccQuad& quad, uint32_t index);
    bool resizeCapacity(uint32_t capacity);
    // No quads in use; the capacity stays.
    void removeAllQuads() { totalQuads_ = 0; }
    // Recolours every quad in use; premultiplied when the texture is and
    // keepColor is false.
    void setColor(const ccColor4B& color, bool keepColor);
    void drawQuads();

    const std::string& getShaderName() const { return shaderName_; }
    void setShaderName(const std::string& name) { shaderName_ = name; }
    bool isDirty() const { return dirty_; }
    // Writes of the vertex buffer since creation (the quads in use, when dirty).
    uint64_t vertexUploads() const { return vertexUploads_; }

private:
    void releaseArrays();
    void deleteBuffers();

    uint16_t* indices_ = nullptr;
    uint32_t buffers_[2] = {0, 0};
    // The buffers still have to be made or sized to the capacity.
    bool buffersPending_ = false;
    bool dirty_ = false;
    uint32_t totalQuads_ = 0;
    uint32_t capacity_ = 0;
    CCTexture2DPtr texture_;
    ccQuad* quads_ = nullptr;
    std::string shaderName_;
    uint64_t vertexUploads_ = 0;
};

using CCTextureAtlasPtr = std::shared_ptr<CCTextureAtlas>;

} // namespace cocos2d
