#include "gui/widgets/GUIInputNumber.h"

#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "resources/ScissorStack.h"

#include <algorithm>
#include <cctype>

int32_t leadingInteger(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t(INT32_MAX) + 1);
        ++i;
    }
    value = negative ? -value : value;
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

GUIInputNumberPtr GUIInputNumber::create(const cocos2d::CCSize& size, const cocos2d::ccColor3B& color, bool framed)
{
    auto field = std::make_shared<GUIInputNumber>();
    field->setSize(int32_t(size.width), int32_t(size.height));
    field->build("", "static/data/font/invert.fnt", color, framed);
    if (framed)
        field->minimumWidth_ = field->label_->getWidth();
    field->centreLabel();
    field->init_construct();
    return field;
}

GUIInputNumberPtr GUIInputNumber::createWithText(const std::string& text, const std::string& font,
                                                 const cocos2d::ccColor3B& color, bool framed)
{
    auto field = std::make_shared<GUIInputNumber>();
    field->text_ = text;
    field->font_ = font;
    field->build(text, font, color, framed);
    if (framed)
        field->minimumWidth_ = field->padding_ + field->label_->getWidth();
    const int32_t width = std::max(field->label_->getWidth(), field->minimumWidth_) + field->padding_;
    field->setSize(width, framed ? field->getHeight() : field->label_->getHeight());
    field->centreLabel();
    field->init_construct();
    return field;
}

GUIInputNumber::GUIInputNumber() = default;
GUIInputNumber::~GUIInputNumber() = default;

void GUIInputNumber::build(const std::string& text, const std::string& font, const cocos2d::ccColor3B& color,
                           bool framed)
{
    framed_ = framed;
    if (framed) {
        if (auto frame = createNineSliceTileset(0, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_", 8)) {
            setSize(getWidth(), frame->getMinHeight());
            padding_ = (frame->getLeftWidth() + frame->getRightWidth()) / 2;
            attachNode(frame);
        }
    }
    label_ = GUILabel::create(text, font, 0, 0);
    label_->setColor(color);
    addChild(label_, 1.0f);
    if (framed)
        setWheelEnabled(true);
}

void GUIInputNumber::centreLabel()
{
    label_->setPosition(getWidth() / 2, getHeight() / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
}

void GUIInputNumber::setText(const std::string& text)
{
    text_ = text;
    label_->setText(text);
    if (!fitToText)
        return;
    const int32_t width = std::max(label_->getWidth(), minimumWidth_) + padding_;
    setSize(width, framed_ ? getHeight() : label_->getHeight());
    centreLabel();
}

void GUIInputNumber::visit()
{
    if (!isVisible() || isHidden())
        return;
    if (!framed_ || fitToText) {
        GUIWidget::visit();
        return;
    }
    if (getWidth() <= 0 || getHeight() <= 0)
        return;
    const cocos2d::CCPoint origin = convertToWorldSpace(cocos2d::CCPoint(0.0f, 0.0f));
    pushScissor(origin.x, origin.y, float(getWidth()), float(getHeight()));
    GUIWidget::visit();
    popScissor();
}

void GUIInputNumber::setPressed(bool pressed)
{
    GUIWidget::setPressed(pressed);
    if (!framed_ || !getActionTarget())
        return;
    if (auto frame = getAttachedNode(0)) {
        const uint8_t opacity = frame->getOpacity();
        frame->setColor(isPressed() ? cocos2d::ccColor3B{192, 192, 192} : cocos2d::ccColor3B{255, 255, 255});
        frame->setOpacity(opacity);
    }
}
