#include "gui/widgets/GUISeparator.h"

#include "gui/core/Tileset.h"

#include <algorithm>

GUISeparatorPtr GUISeparator::create(const std::string& picture, int32_t length, bool vertical)
{
    auto separator = std::make_shared<GUISeparator>();
    separator->line_ = Tileset::create(0, 8);
    separator->attachNode(separator->line_);
    separator->init_construct();
    separator->length_ = length;
    separator->vertical_ = vertical;
    // The bottom edge piece stretches along x, the left edge piece along y.
    separator->line_->setPiece(vertical ? 4 : 2, picture, true);
    separator->line_->setColor(separator->lineColor_);
    separator->line_->setOpacity(uint8_t(separator->lineOpacity_));
    int32_t w = separator->line_->getMinWidth(), h = separator->line_->getMinHeight();
    if (length != 0) {
        if (vertical)
            h = length;
        else
            w = length;
    }
    separator->setSize(w, h);
    return separator;
}

GUISeparator::GUISeparator() = default;

GUISeparator::~GUISeparator() = default;

void GUISeparator::setColor(const cocos2d::ccColor3B& color)
{
    lineColor_ = color;
    if (line_)
        line_->setColor(color);
}

void GUISeparator::setLineOpacity(int32_t opacity)
{
    lineOpacity_ = opacity;
    if (line_)
        line_->setOpacity(uint8_t(std::clamp(opacity, 0, 255)));
}

void GUISeparator::fitToLayout(int32_t innerWidth, int32_t innerHeight)
{
    if (length_ != 0)
        return;
    if (vertical_)
        setSize(width_, innerHeight);
    else
        setSize(innerWidth, height_);
}

void GUISeparator::setLength(int32_t length)
{
    length_ = length;
    if (length == 0)
        return;
    if (vertical_)
        setSize(width_, length);
    else
        setSize(length, height_);
}
