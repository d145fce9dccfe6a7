#include "gui/core/Tileset.h"

#include "app/GuiScale.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureAtlas.h"
#include "engine/ccColor4B.h"
#include "resources/ScissorStack.h"
#include "resources/TextureUtils.h"

#include <algorithm>
#include <cmath>

using cocos2d::CCPoint;
using cocos2d::CCSize;

namespace {

// Pieces this short along their run stretch; longer ones tile.
constexpr float kStretchLimit = 8.0f;

float pieceWidth(const std::shared_ptr<cocos2d::CCSpriteFrame>& f)
{
    return f ? f->getOriginalSize().width : 0.0f;
}

float pieceHeight(const std::shared_ptr<cocos2d::CCSpriteFrame>& f)
{
    return f ? f->getOriginalSize().height : 0.0f;
}

} // namespace

const std::array<std::string, 9>& Tileset::pieceSuffixes()
{
    static const std::array<std::string, 9> suffixes = {"BL.png", "B.png", "BR.png", "L.png", "C.png",
                                                        "R.png",  "TL.png", "T.png", "TR.png"};
    return suffixes;
}

const std::string& Tileset::guiAtlasKey()
{
    static const std::string key = std::string("static/data/atlas_gui") + ".png";
    return key;
}

TilesetPtr Tileset::create(int32_t key, int32_t capacity)
{
    auto t = std::make_shared<Tileset>();
    if (auto texture = findCachedTexture(guiAtlasKey()))
        t->initWithTexture(uint32_t(std::max(capacity, 1)), texture);
    t->key_ = key;
    t->clipEnabled_ = false;
    std::fill(std::begin(t->clipRect_), std::end(t->clipRect_), 0.0f);
    t->opacity_ = 255;
    t->color_ = cocos2d::ccColor3B{255, 255, 255};
    if (!guiScaleComputed)
        computeGuiScale();
    t->setScale(2.0f * guiScale);
    return t;
}

Tileset::~Tileset() = default;

bool Tileset::hasPiece(int32_t index) const
{
    return index >= 1 && index <= 9 && pieces_[size_t(index - 1)] != nullptr;
}

void Tileset::setPiece(int32_t index, const std::string& frameName, bool relayout)
{
    if (index < 1 || index > 9)
        return;
    pieces_[size_t(index - 1)] = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (relayout)
        layout();
}

void Tileset::setContentSize(const CCSize& size)
{
    if (size != getContentSize())
        CCNode::setContentSize(size);
    layout();
}

void Tileset::setShader(const std::string& name)
{
    if (auto atlas = getTextureAtlas())
        atlas->setShaderName(name);
}

void Tileset::setColor(const cocos2d::ccColor3B& color)
{
    color_ = color;
    if (auto atlas = getTextureAtlas())
        atlas->setColor(cocos2d::ccColor4B{color_.r, color_.g, color_.b, uint8_t(opacity_)}, false);
}

void Tileset::setOpacity(uint8_t opacity)
{
    opacity_ = opacity;
    if (auto atlas = getTextureAtlas())
        atlas->setColor(cocos2d::ccColor4B{color_.r, color_.g, color_.b, uint8_t(opacity_)}, false);
}

void Tileset::setClipRect(float x, float y, float width, float height)
{
    clipRect_[0] = x;
    clipRect_[1] = y;
    clipRect_[2] = width;
    clipRect_[3] = height;
}

void Tileset::addTile(const FramePtr& piece, float x, float y, float scaleX, float scaleY, float cutLength,
                      bool horizontal, int32_t* insertAt)
{
    if (!piece || piece->getTexture() != getTexture())
        return;
    // One sprite serves every full tile of a piece: only its position changes
    // between the quads it writes.
    if (!tile_ || tilePiece_ != piece || tileCut_) {
        tile_ = cocos2d::CCSprite::createWithSpriteFrame(piece);
        if (!tile_)
            return;
        tile_->setAnchorPoint(CCPoint(0.0f, 0.0f));
        tilePiece_ = piece;
        tileCut_ = false;
    }
    if (cutLength > 0.0f) {
        // Keep the start of the image: its left part, or its top part (the
        // texture rectangle's origin) for a vertical run.
        cocos2d::CCRectangle rect = piece->getRect();
        CCSize size = piece->getOriginalSize();
        if (horizontal) {
            rect.size.width = cutLength;
            size.width = cutLength;
        } else {
            rect.size.height = cutLength;
            size.height = cutLength;
        }
        tile_->setTextureRect(rect, false, size);
        tile_->setContentSize(size);
        tileCut_ = true;
    }
    tile_->setPosition(CCPoint(x, y));
    tile_->setScaleX(scaleX);
    tile_->setScaleY(scaleY);
    if (insertAt) {
        insertQuadFromSprite(tile_, *insertAt);
        ++*insertAt;
    } else {
        insertQuadFromSprite(tile_, -1);
    }
}

void Tileset::addRun(const FramePtr& piece, float x, float y, float length, bool horizontal, float thickness,
                     int32_t* insertAt)
{
    if (!piece)
        return;
    const float along = horizontal ? pieceWidth(piece) : pieceHeight(piece);
    const float across = horizontal ? pieceHeight(piece) : pieceWidth(piece);
    const int32_t acrossInt = int32_t(across);
    float crossScale = 1.0f;
    if (thickness > 0.0f && acrossInt > 0 && thickness != float(acrossInt))
        crossScale = thickness / float(acrossInt);
    if (along <= kStretchLimit) {
        if (along <= 0.0f)
            return;
        const float stretch = length / along;
        addTile(piece, x, y, horizontal ? stretch : crossScale, horizontal ? crossScale : stretch, 0.0f, horizontal,
                insertAt);
        return;
    }
    const int32_t alongInt = int32_t(along);
    const int32_t n = int32_t(length + 0.4999999f);
    if (alongInt <= 0 || n <= 0)
        return;
    const int32_t count = n / alongInt;
    const int32_t rest = n % alongInt;
    float pos = horizontal ? x : y;
    for (int32_t i = 0; i < count; ++i) {
        addTile(piece, horizontal ? pos : x, horizontal ? y : pos, horizontal ? 1.0f : crossScale,
                horizontal ? crossScale : 1.0f, 0.0f, horizontal, insertAt);
        pos += float(alongInt);
    }
    if (rest > 0)
        addTile(piece, horizontal ? pos : x, horizontal ? y : pos, horizontal ? 1.0f : crossScale,
                horizontal ? crossScale : 1.0f, float(rest), horizontal, insertAt);
}

void Tileset::layout()
{
    if (!getTexture())
        return;
    removeAllChildren();
    if (auto atlas = getTextureAtlas())
        atlas->removeAllQuads();

    const float sx = getScaleX() != 0.0f ? getScaleX() : 1.0f;
    const float sy = getScaleY() != 0.0f ? getScaleY() : 1.0f;
    const float w = getContentSize().width / sx;
    const float h = getContentSize().height / sy;
    const int32_t iw = int32_t(w);
    const int32_t ih = int32_t(h);
    const FramePtr* p = pieces_.data() - 1; // p[1]..p[9]

    float left = pieceWidth(p[4]);
    if (left == 0.0f)
        left = std::max(pieceWidth(p[1]), pieceWidth(p[7]));
    float right = pieceWidth(p[6]);
    if (right == 0.0f)
        right = std::max(pieceWidth(p[3]), pieceWidth(p[9]));
    float bottom = pieceHeight(p[2]);
    if (bottom == 0.0f)
        bottom = std::max(pieceHeight(p[1]), pieceHeight(p[3]));
    float top = pieceHeight(p[8]);
    if (top == 0.0f)
        top = std::max(pieceHeight(p[7]), pieceHeight(p[9]));
    float minW = left + right + (p[5] ? pieceWidth(p[5]) : 0.0f);
    float minH = bottom + top + (p[5] ? pieceHeight(p[5]) : 0.0f);
    leftWidth_ = int32_t(left * sx);
    rightWidth_ = int32_t(right * sx);
    minWidth_ = int32_t(minW * sx);
    bottomHeight_ = int32_t(bottom * sy);
    topHeight_ = int32_t(top * sy);
    minHeight_ = int32_t(minH * sy);

    // Corners at their natural size.
    if (p[1])
        addTile(p[1], 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, true, nullptr);
    if (p[3])
        addTile(p[3], float(iw) - pieceWidth(p[3]), 0.0f, 1.0f, 1.0f, 0.0f, true, nullptr);
    if (p[7])
        addTile(p[7], 0.0f, float(ih) - pieceHeight(p[7]), 1.0f, 1.0f, 0.0f, true, nullptr);
    if (p[9])
        addTile(p[9], float(iw) - pieceWidth(p[9]), float(ih) - pieceHeight(p[9]), 1.0f, 1.0f, 0.0f, true, nullptr);

    const int32_t leftW = int32_t(p[7] ? pieceWidth(p[7]) : pieceWidth(p[1]));
    const int32_t rightW = int32_t(p[9] ? pieceWidth(p[9]) : pieceWidth(p[3]));
    const int32_t bottomH = int32_t(p[3] ? pieceHeight(p[3]) : pieceHeight(p[1]));
    const int32_t topH = int32_t(p[9] ? pieceHeight(p[9]) : pieceHeight(p[7]));
    const int32_t midW = iw - leftW - rightW;
    const int32_t midH = ih - bottomH - topH;

    int32_t bottomRow = bottomH, topRow = topH, leftCol = leftW, rightCol = rightW;
    if (p[2] && midW > 0) {
        addRun(p[2], float(leftW), 0.0f, float(midW), true, 0.0f, nullptr);
        bottomRow = int32_t(pieceHeight(p[2]));
    }
    if (p[8] && midW > 0) {
        addRun(p[8], float(leftW), float(ih) - pieceHeight(p[8]), float(midW), true, 0.0f, nullptr);
        topRow = int32_t(pieceHeight(p[8]));
    }
    if (p[4] && midH > 0) {
        addRun(p[4], 0.0f, float(bottomH), float(midH), false, 0.0f, nullptr);
        leftCol = int32_t(pieceWidth(p[4]));
    }
    if (p[6] && midH > 0) {
        addRun(p[6], float(iw) - pieceWidth(p[6]), float(bottomH), float(midH), false, 0.0f, nullptr);
        rightCol = int32_t(pieceWidth(p[6]));
    }

    if (p[5]) {
        const int32_t cw = iw - leftCol - rightCol;
        const int32_t ch = ih - bottomRow - topRow;
        if (cw > 0 && ch > 0) {
            int32_t insertAt = 0;
            const float pw = pieceWidth(p[5]);
            const float ph = pieceHeight(p[5]);
            const float x0 = float(leftCol), y0 = float(bottomRow);
            if (pw <= kStretchLimit && ph <= kStretchLimit) {
                if (pw > 0.0f && ph > 0.0f)
                    addTile(p[5], x0, y0, float(cw) / pw, float(ch) / ph, 0.0f, true, &insertAt);
            } else if (pw <= kStretchLimit) {
                addRun(p[5], x0, y0, float(ch), false, float(cw), &insertAt);
            } else if (ph <= kStretchLimit) {
                addRun(p[5], x0, y0, float(cw), true, float(ch), &insertAt);
            } else {
                const int32_t phInt = int32_t(ph);
                const int32_t n = ch;
                const int32_t rows = phInt > 0 ? n / phInt : 0;
                const int32_t rest = phInt > 0 ? n % phInt : 0;
                float y = y0;
                for (int32_t r = 0; r < rows; ++r) {
                    addRun(p[5], x0, y, float(cw), true, 0.0f, &insertAt);
                    y += float(phInt);
                }
                if (rest > 0)
                    addRun(p[5], x0, y, float(cw), true, float(rest), &insertAt);
            }
        }
    }

    tile_.reset();
    tilePiece_.reset();
    if (auto atlas = getTextureAtlas())
        atlas->setColor(cocos2d::ccColor4B{color_.r, color_.g, color_.b, uint8_t(opacity_)}, false);
}

void Tileset::visit()
{
    if (!isVisible())
        return;
    if (!clipEnabled_) {
        CCSpriteBatchNode::visit();
        return;
    }
    if (clipRect_[2] <= 0.0f || clipRect_[3] <= 0.0f)
        return;
    const float sx = getScaleX() != 0.0f ? getScaleX() : 1.0f;
    const float sy = getScaleY() != 0.0f ? getScaleY() : 1.0f;
    const CCPoint origin = convertToWorldSpace(CCPoint(clipRect_[0] / sx, clipRect_[1] / sy));
    pushScissor(origin.x, origin.y, clipRect_[2], clipRect_[3]);
    CCSpriteBatchNode::visit();
    popScissor();
}

// --- Factories ---------------------------------------------------------------

namespace {

TilesetPtr withAtlasOrNull(TilesetPtr t)
{
    return t->getTextureAtlas() ? t : nullptr;
}

} // namespace

TilesetPtr createNineSliceTileset(int32_t key, const std::string& prefix, int32_t capacity)
{
    auto t = withAtlasOrNull(Tileset::create(key, capacity));
    if (!t)
        return nullptr;
    const auto& suffixes = Tileset::pieceSuffixes();
    for (int32_t i = 1; i <= 9; ++i)
        t->setPiece(i, prefix + suffixes[size_t(i - 1)], false);
    t->layout();
    return t;
}

TilesetPtr createSingleTileset(const std::string& frame)
{
    return createSingleTilesetWithKey(0, frame);
}

TilesetPtr createSingleTilesetWithKey(int32_t key, const std::string& frame)
{
    auto t = withAtlasOrNull(Tileset::create(key, 8));
    if (t)
        t->setPiece(5, frame, true);
    return t;
}

TilesetPtr createHorizontalTileset(int32_t key, const std::string& left, const std::string& centre,
                                   const std::string& right)
{
    auto t = withAtlasOrNull(Tileset::create(key, 8));
    if (!t)
        return nullptr;
    t->setPiece(4, left, false);
    t->setPiece(5, centre, false);
    t->setPiece(6, right, false);
    t->layout();
    return t;
}

TilesetPtr createVerticalTileset(const std::string& bottom, const std::string& centre, const std::string& top)
{
    auto t = withAtlasOrNull(Tileset::create(0, 8));
    if (!t)
        return nullptr;
    t->setPiece(2, bottom, false);
    t->setPiece(5, centre, false);
    t->setPiece(8, top, false);
    t->layout();
    return t;
}

TilesetPtr createEmptyTileset()
{
    return withAtlasOrNull(Tileset::create(0, 8));
}
