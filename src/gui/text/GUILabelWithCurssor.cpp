#include "gui/text/GUILabelWithCurssor.h"

#include "app/Locale.h"
#include "engine/CCBMFontConfiguration.h"
#include "engine/CCLabelBMFontMultiline.h"
#include "engine/CCLabelTTF.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"

#include <cmath>

GUILabelWithCurssorPtr GUILabelWithCurssor::create(const std::string& text, const std::string& font,
                                                   int32_t wrapWidth)
{
    auto label = std::make_shared<GUILabelWithCurssor>(text, font, wrapWidth);
    label->init_construct();
    return label;
}

GUILabelWithCurssor::GUILabelWithCurssor(const std::string& text, const std::string& font, int32_t wrapWidth)
    : GUILabel(text, font, wrapWidth, 0, false, 0.0f, isCjkLanguage())
{
}

GUILabelWithCurssor::~GUILabelWithCurssor() = default;

cocos2d::CCPoint GUILabelWithCurssor::pointOf(int32_t index) const
{
    if (index < 0)
        return cocos2d::CCPoint(0.0f, 0.0f);
    cocos2d::CCPoint p(0.0f, 0.0f);
    if (bitmap_)
        p = bitmap_->caretPosition(index);
    else if (ttf_)
        p = cocos2d::CCPoint(ttf_->getContentSize().width, 0.0f);
    return cocos2d::CCPoint(p.x * scale_, p.y * scale_);
}

void GUILabelWithCurssor::setCursorIndex(int32_t index)
{
    cursorIndex_ = index;
    cursorPoint_ = pointOf(index);
}

void GUILabelWithCurssor::setSelectionAnchor(int32_t index)
{
    anchorIndex_ = index;
    anchorPoint_ = pointOf(index);
}

int32_t GUILabelWithCurssor::indexAtPoint(const cocos2d::CCPoint& point) const
{
    const int32_t length = int32_t(getDisplayedText().size());
    if (!bitmap_)
        return length;
    const float line = float(lineHeight());
    float lastEnd = 0.0f;
    for (int32_t i = 0; i < length; ++i) {
        const cocos2d::CCPoint start = pointOf(i);
        const cocos2d::CCPoint end = pointOf(i + 1);
        const bool sameLine = end.y == start.y && i + 1 <= length;
        lastEnd = sameLine ? end.x : start.x;
        if (point.y < start.y || point.y >= start.y + line)
            continue;
        if (!sameLine) {
            // The character ends its line (a line break or a wrap): a point
            // right of the line gives this index.
            if (point.x >= start.x)
                return i;
            continue;
        }
        if (point.x >= start.x && point.x < end.x)
            return i;
        if (i + 1 == length && point.x >= end.x)
            return length;
    }
    if (point.x >= lastEnd)
        return length;
    if (point.x < 0.0f)
        return 0;
    return -1;
}

int32_t GUILabelWithCurssor::lineHeight() const
{
    if (bitmap_ && bitmap_->getConfiguration())
        return int32_t(float(bitmap_->getConfiguration()->commonHeight()) * scale_);
    if (ttf_)
        return int32_t(cocos2d::measureTrueTypeText(" ", ttf_->getFontName(), fontSize_).height * scale_);
    return 0;
}

void GUILabelWithCurssor::setText(const std::string& text)
{
    if (text == text_)
        return;
    GUILabel::setText(text);
    anchorIndex_ = -1;
    cursorPoint_ = pointOf(cursorIndex_);
}

void GUILabelWithCurssor::setTextWithLayout(const std::string& text, int32_t width, int32_t alignment,
                                            bool singleLine)
{
    GUILabel::setTextWithLayout(text, width, alignment, singleLine);
    anchorIndex_ = -1;
    cursorPoint_ = pointOf(cursorIndex_);
}

void GUILabelWithCurssor::setLineSpacing(int32_t spacing)
{
    GUILabel::setLineSpacing(spacing);
    cursorPoint_ = pointOf(cursorIndex_);
}

void GUILabelWithCurssor::clientUpdate(float dt)
{
    if (cursorIndex_ >= 0) {
        blinkTimer_ += dt;
        if (blinkTimer_ > 1.0f)
            blinkTimer_ = 0.0f;
    }
    GUILabel::clientUpdate(dt);
}

void GUILabelWithCurssor::visit()
{
    if (!isVisible() || isHidden())
        return;
    GUILabel::visit();
    cocos2d::pushMatrix();
    cocos2d::multMatrix(cocos2d::Mat4::translation(float(getLeft()), float(getBottom()), 0.0f));
    const int32_t h = lineHeight();
    if (cursorIndex_ >= 0 && blinkTimer_ < 0.5f) {
        const cocos2d::ccColor3B c = color_;
        cocos2d::setDrawColor(float(c.r) / 255.0f, float(c.g) / 255.0f, float(c.b) / 255.0f, float(opacity_) / 255.0f);
        cocos2d::drawSolidRect(float(int32_t(cursorPoint_.x)), float(int32_t(cursorPoint_.y)), 2.0f, float(h));
    }
    if (anchorIndex_ >= 0 && anchorIndex_ != cursorIndex_) {
        cocos2d::setDrawColor(0.0f, 0.0f, 1.0f, 0.5f);
        const int32_t x1 = int32_t(cursorPoint_.x), y1 = int32_t(cursorPoint_.y);
        const int32_t x2 = int32_t(anchorPoint_.x), y2 = int32_t(anchorPoint_.y);
        if (y1 == y2) {
            cocos2d::drawSolidRect(float(std::min(x1, x2)), float(y1),
                                   float(int32_t(std::fabs(cursorPoint_.x - anchorPoint_.x)) + 1), float(h));
        } else {
            // y grows upwards: the larger y is the upper line.
            const bool cursorUpper = y1 > y2;
            const int32_t ux = cursorUpper ? x1 : x2, uy = cursorUpper ? y1 : y2;
            const int32_t lx = cursorUpper ? x2 : x1, ly = cursorUpper ? y2 : y1;
            cocos2d::drawSolidRect(float(ux), float(uy), float(width_ - ux + 1), float(h));
            cocos2d::drawSolidRect(0.0f, float(ly), float(lx + 1), float(h));
            const int32_t gap = uy - (ly + h);
            if (gap > 0)
                cocos2d::drawSolidRect(0.0f, float(ly + h - 1), float(width_), float(gap + 2));
        }
    }
    cocos2d::popMatrix();
}
