#pragma once

#include "engine/CCSpriteBatchNode.h"
#include "engine/ccColor3B.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace cocos2d {
class CCSprite;
class CCSpriteFrame;
}

class Tileset;
using TilesetPtr = std::shared_ptr<Tileset>;

// The resizable image of the GUI: up to nine pieces of the GUI atlas (four
// fixed corners, four edges running along the sides, one centre) drawn as the
// quads of one batch. Pieces at most 8 atlas pixels along their run stretch;
// longer ones tile, the last tile cut to fit.
class Tileset : public cocos2d::CCSpriteBatchNode {
public:
    // Piece indices 1..9: bottom-left, bottom, bottom-right, left, centre,
    // right, top-left, top, top-right.
    static const std::array<std::string, 9>& pieceSuffixes();
    // The texture cache key of the GUI atlas.
    static const std::string& guiAtlasKey();

    // A node on the GUI atlas when it is cached (otherwise without atlas; it
    // then draws nothing). Always returns the node.
    static TilesetPtr create(int32_t key, int32_t capacity);

    Tileset() = default;
    ~Tileset() override;

    void setContentSize(const cocos2d::CCSize& size) override;
    void visit() override;

    void setPiece(int32_t index, const std::string& frameName, bool relayout);
    void layout();
    void setShader(const std::string& name);
    void setColor(const cocos2d::ccColor3B& color);
    void setOpacity(uint8_t opacity);
    // Clipping rectangle in parent units (origin and size); drawing is cut to
    // it while enabled.
    void setClipRect(float x, float y, float width, float height);
    void setClipEnabled(bool enabled) { clipEnabled_ = enabled; }
    // x, y, width, height of the clipping rectangle.
    std::array<float, 4> getClipRect() const { return {clipRect_[0], clipRect_[1], clipRect_[2], clipRect_[3]}; }

    int32_t getKey() const { return key_; }
    void setKey(int32_t key) { key_ = key; }
    int32_t getLeftWidth() const { return leftWidth_; }
    int32_t getTopHeight() const { return topHeight_; }
    int32_t getBottomHeight() const { return bottomHeight_; }
    int32_t getRightWidth() const { return rightWidth_; }
    int32_t getMinWidth() const { return minWidth_; }
    int32_t getMinHeight() const { return minHeight_; }
    const cocos2d::ccColor3B& getColor() const { return color_; }
    uint8_t getOpacity() const { return uint8_t(opacity_); }
    bool isClipEnabled() const { return clipEnabled_; }
    bool hasPiece(int32_t index) const;

private:
    using FramePtr = std::shared_ptr<cocos2d::CCSpriteFrame>;

    // Appends (or, for the centre, inserts at *insertAt) the tiles of one run.
    void addRun(const FramePtr& piece, float x, float y, float length, bool horizontal, float thickness,
                int32_t* insertAt);
    void addTile(const FramePtr& piece, float x, float y, float scaleX, float scaleY, float cutLength,
                 bool horizontal, int32_t* insertAt);

    int32_t key_ = 0;
    int32_t leftWidth_ = 0;
    int32_t topHeight_ = 0;
    int32_t bottomHeight_ = 0;
    int32_t rightWidth_ = 0;
    int32_t minWidth_ = 0;
    int32_t minHeight_ = 0;
    float clipRect_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool clipEnabled_ = false;
    int32_t opacity_ = 255;
    cocos2d::ccColor3B color_{255, 255, 255};
    std::array<FramePtr, 9> pieces_;
    // The sprite whose quads a layout writes, kept only during the layout.
    std::shared_ptr<cocos2d::CCSprite> tile_;
    FramePtr tilePiece_;
    bool tileCut_ = false;
};

TilesetPtr createNineSliceTileset(int32_t key, const std::string& prefix, int32_t capacity);
TilesetPtr createSingleTileset(const std::string& frame);
TilesetPtr createSingleTilesetWithKey(int32_t key, const std::string& frame);
TilesetPtr createHorizontalTileset(int32_t key, const std::string& left, const std::string& centre,
                                   const std::string& right);
TilesetPtr createVerticalTileset(const std::string& bottom, const std::string& centre, const std::string& top);
TilesetPtr createEmptyTileset();
