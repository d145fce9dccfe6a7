#include "gui/buttons/GUIOptionButton.h"

#include "core/NamedColors.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"

GUIOptionButton::GUIOptionButton(int32_t width, int32_t style, const std::string& title) : style_(style)
{
    setSize(width, 0);
    GUIOptionItem::setText(title);
    setActionTarget(this, 0);
}

GUIOptionButton::~GUIOptionButton() = default;

void GUIOptionButton::init_construct()
{
    const std::string buttons = "static/data/gui/tilesets/general/buttons/";
    const std::string normal = buttons + (style_ != 0 ? "btn_light_yellow_shadow_h34_" : "btn_yellow_gradient_");
    const std::string selected = buttons + (style_ != 0 ? "btn_light_green_pressed_h34_" : "btn_light_green_");
    for (int32_t key : {0, 1}) {
        if (auto tileset = createNineSliceTileset(key, key == 0 ? normal : selected, 8)) {
            attachNode(tileset);
            hideAttachedNode(key);
        }
    }
    if (auto t = getAttachedNode(0))
        setHeight(t->getMinHeight());
    caption_ = GUILabel::create(getText(), "static/data/font/normal_bold.fnt");
    caption_->setColor(getNamedColor("standart"));
    addWidget(caption_, -1, 0.0f);
    setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    setLayout(FrameLayout::Horizontal, 0);
}

void GUIOptionButton::showLook(bool selected)
{
    if (getAttachedNode(0))
        selected ? hideAttachedNode(0) : showAttachedNode(0);
    if (getAttachedNode(1))
        selected ? showAttachedNode(1) : hideAttachedNode(1);
}

void GUIOptionButton::onSelectionChanged(bool selected)
{
    showLook(selected);
}

void GUIOptionButton::unloadContent()
{
    removeAllWidgets(false);
}

void GUIOptionButton::setText(const std::string& text)
{
    GUIOptionItem::setText(text);
    if (caption_)
        caption_->setText(text);
}

void GUIOptionButton::tintTilesets(const cocos2d::ccColor3B& color, const uint8_t* opacity)
{
    for (int32_t key : {0, 1}) {
        if (auto t = getAttachedNode(key)) {
            const uint8_t keep = t->getOpacity();
            t->setColor(color);
            t->setOpacity(opacity ? *opacity : keep);
        }
    }
}

void GUIOptionButton::setPressed(bool pressed)
{
    if (isTouchEnabled())
        GUIOptionItem::setPressed(pressed);
    tintTilesets(isPressed() ? cocos2d::ccColor3B{192, 192, 192} : cocos2d::ccColor3B{255, 255, 255}, nullptr);
}

void GUIOptionButton::setTouchEnabled(bool enabled)
{
    GUIOptionItem::setTouchEnabled(enabled);
    const uint8_t opacity = enabled ? 255 : 128;
    for (int32_t key : {0, 1}) {
        if (auto t = getAttachedNode(key))
            t->setOpacity(opacity);
    }
}

std::shared_ptr<GUIOptionButtons> GUIOptionButtons::create(int32_t width, int32_t height, int32_t buttonWidth)
{
    auto group = std::make_shared<GUIOptionButtons>();
    if (width == 0)
        group->setAutoWidth(true);
    else
        group->setSize(width, group->getHeight());
    if (height == 0)
        group->setAutoHeight(true);
    else
        group->setHeight(height);
    group->buttonWidth_ = buttonWidth;
    group->init_construct();
    return group;
}

GUIOptionItemPtr GUIOptionButtons::addOption(const std::string& title, const std::string& unused, int32_t style)
{
    (void)unused;
    auto button = std::make_shared<GUIOptionButton>(buttonWidth_, style, title);
    button->init_construct();
    return addItem(button);
}

GUIOptionItemPtr GUIOptionButtons::createItem(const std::string& title, const std::string& icon, bool look)
{
    return addOption(title, icon, look ? 1 : 0);
}
