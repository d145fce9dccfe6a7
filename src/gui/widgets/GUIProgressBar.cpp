#include "gui/widgets/GUIProgressBar.h"

#include "app/GuiScale.h"
#include "engine/CCSize.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"

#include <algorithm>

GUIProgressBarPtr GUIProgressBar::create(const cocos2d::CCSize& size)
{
    auto bar = std::make_shared<GUIProgressBar>();
    bar->init(size);
    return bar;
}

GUIProgressBarPtr GUIProgressBar::createWithText(const cocos2d::CCSize& size, const std::string& caption,
                                                 const std::string& font)
{
    auto bar = std::make_shared<GUIProgressBar>();
    bar->init(size);
    bar->captionFont_ = font;
    bar->setText(caption);
    return bar;
}

GUIProgressBar::GUIProgressBar() = default;

GUIProgressBar::~GUIProgressBar() = default;

void GUIProgressBar::init(const cocos2d::CCSize& size)
{
    captionFont_ = "static/data/font/normal.fnt";
    value_ = 0;
    GUIWidget::setSize(int32_t(size.width), int32_t(size.height));
}

void GUIProgressBar::setSize(int32_t w, int32_t h)
{
    GUIWidget::setSize(w, h);
    updateFill();
}

void GUIProgressBar::makeCaption(const std::string& text)
{
    if (caption_)
        return;
    caption_ = GUILabel::create(text, captionFont_, 0, 0, false);
    caption_->setPosition(width_ / 2, height_ / 2, 3);
    addChild(caption_, 1.0f);
}

void GUIProgressBar::setText(const std::string& text)
{
    makeCaption(text);
    caption_->setText(text);
    caption_->setPosition(width_ / 2, height_ / 2, 3);
}

void GUIProgressBar::setTextColor(const cocos2d::ccColor3B& color)
{
    makeCaption("");
    caption_->setColor(color);
}

void GUIProgressBar::setValue(int32_t percent)
{
    if (percent == value_)
        return;
    value_ = std::clamp(percent, 0, 100);
    updateFill();
}

void GUIProgressBar::setFill(const std::shared_ptr<Tileset>& fill)
{
    if (fill_)
        removeChild(fill_);
    fill_ = fill;
    if (!fill_)
        return;
    fill_->setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
    fill_->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
    updateFill();
    addChild(fill_, -1.0f);
}

void GUIProgressBar::updateFill()
{
    value_ = value_ < 1 ? 0 : std::min(value_, 100);
    if (fill_) {
        fill_->setContentSize(cocos2d::CCSize(float(width_), float(height_)));
        fill_->setClipRect(0.0f, 0.0f, float(int64_t(value_) * width_ / 100), float(height_));
        fill_->setClipEnabled(true);
    }
    if (caption_)
        caption_->setPosition(width_ / 2, height_ / 2, 3);
}

GUIProgressBarPtr createTilesetProgressBar(const std::string& backgroundPrefix, const std::string& fillPrefix,
                                           const std::string& font, int32_t width)
{
    const auto background = backgroundPrefix.empty() ? nullptr : createNineSliceTileset(0, backgroundPrefix, 8);
    const auto fill = fillPrefix.empty() ? nullptr : createNineSliceTileset(0, fillPrefix, 8);
    const int32_t height = background ? background->getMinHeight() : fill ? fill->getMinHeight() : 0;
    const cocos2d::CCSize size{float(width), float(height)};
    auto bar = font.empty() ? GUIProgressBar::create(size) : GUIProgressBar::createWithText(size, "", font);
    bar->init_construct();
    if (background)
        bar->attachNode(background);
    bar->setFill(fill);
    return bar;
}

GUIProgressBarPtr createBookProgressBar(int32_t width)
{
    auto bar = createTilesetProgressBar("static/data/gui/tilesets/progressbars/bookProgressBarBigBg",
                                        "static/data/gui/tilesets/progressbars/bookProgressBarBigFill", "", width);
    const float g = guiScale;
    const int32_t h = bar->getHeight();
    const char* decor = "static/data/gui/progressbars/bookProgressBarBigDecorRight.png";
    auto left = GUISprite::create(decor);
    left->setPosition(int32_t(g * 8), int32_t(g * 4 + float(h / 2)), 3);
    left->setFlipX(true);
    bar->addChild(left, 0.0f);
    auto right = GUISprite::create(decor);
    right->setPosition(int32_t(float(width) + g * 20), int32_t(float(h / 2) + g * 4), 10);
    bar->addChild(right, 0.0f);
    return bar;
}

namespace progress_bar_detail {

GUIProgressBarPtr framedWhiteBar(const char* white, const char* frame, const cocos2d::ccColor3B& color, int32_t width,
                                 int32_t mx, int32_t my)
{
    auto bar = createTilesetProgressBar(white, white, "", width);
    if (auto background = bar->getAttachedNode(0))
        background->setColor({255, 243, 154});
    if (bar->getFill())
        bar->getFill()->setColor(color);
    if (auto border = createNineSliceTileset(0, frame, 8)) {
        border->setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
        border->setPosition(cocos2d::CCPoint(float(-mx), float(-my)));
        border->setContentSize(cocos2d::CCSize(float(width + 2 * mx), float(bar->getHeight() + 2 * my)));
        bar->addChild(border, 0.0f);
    }
    return bar;
}

} // namespace progress_bar_detail

GUIProgressBarPtr createHugeProgressBar(const cocos2d::ccColor3B& color, int32_t width)
{
    return progress_bar_detail::framedWhiteBar("static/data/gui/tilesets/progressbars/whiteH19",
                                               "static/data/gui/tilesets/progressbars/hugeProgressBar", color, width,
                                               int32_t(12 * guiScale), int32_t(4 * guiScale));
}

GUIProgressBarPtr createSmallProgressBar(const cocos2d::ccColor3B& color, int32_t width)
{
    return progress_bar_detail::framedWhiteBar("static/data/gui/tilesets/progressbars/whiteH8",
                                               "static/data/gui/tilesets/progressbars/smallProgressBar", color, width,
                                               int32_t(4 * guiScale), int32_t(4 * guiScale));
}
