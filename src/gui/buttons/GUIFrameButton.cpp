#include "gui/buttons/GUIFrameButton.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "engine/CCTextureAtlas.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/core/GuiHost.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"

#include <cmath>

GUIFrameButtonPtr GUIFrameButton::create() { return std::make_shared<GUIFrameButton>(); }

GUIFrameButton::GUIFrameButton()
{
    childAlignment_ = WidgetAlign::CenterX | WidgetAlign::CenterY;
    setTouchTransparent(false);
}

GUIFrameButton::~GUIFrameButton() = default;

void GUIFrameButton::setContent(const std::string& prefix, const GUIWidgetPtr& content, int32_t contentWidth,
                                int32_t bottomPadding)
{
    detachNode(0);
    removeAllWidgets(false);
    setLayout(FrameLayout::None, 0);
    // Without the GUI atlas there is no background and no natural height.
    TilesetPtr background = createNineSliceTileset(0, prefix, 8);
    const float scale = getGuiScale();
    const int32_t left = int32_t(float(background ? background->getLeftWidth() : 0) + 4.0f * scale);
    const int32_t right = int32_t(float(background ? background->getRightWidth() : 0) + 8.0f * scale);
    setPadding(left, bottomPadding, right, 0);
    setSize(left + contentWidth + right, background ? background->getMinHeight() : 0);
    if (background)
        attachNode(background);
    if (content)
        addWidget(content, 0, 0.0f);
    setLayout(FrameLayout::Vertical, 0);
    updateLook();
}

void GUIFrameButton::setStyledContent(const GUIWidgetPtr& content, const std::string& style)
{
    setContent(buttonTilesetForStyle(style), content, content ? content->getWidth() : 0, 0);
}

void GUIFrameButton::updateLook()
{
    TilesetPtr background = getAttachedNode(0);
    if (!background)
        return;
    cocos2d::ccColor3B c = backgroundColor_;
    if (isPressed() || isHovered())
        c = cocos2d::ccColor3B{darkenedChannel(c.r), darkenedChannel(c.g), darkenedChannel(c.b)};
    background->setColor(c);
    background->setShader(greyWhenDisabled && !isTouchEnabled() ? std::string("blackandwhite") : backgroundShader_);
    background->setOpacity(uint8_t(std::clamp(backgroundOpacity_, 0, 255)));
    background->setBlendFunc(backgroundBlend_);
}

void GUIFrameButton::clientUpdate(float dt)
{
    TilesetPtr background = pulsing ? getAttachedNode(0) : nullptr;
    if (background) {
        pulsePhase_ += dt;
        if (pulsePhase_ > float(M_PI))
            pulsePhase_ -= float(M_PI);
        const float f = std::fabs(std::cos(2.0f * pulsePhase_)) * 0.5f + 0.5f;
        const uint8_t alpha = uint8_t(f * float(std::clamp(backgroundOpacity_, 0, 255)));
        background->setOpacity(alpha);
        // Straight, not premultiplied, into every vertex.
        if (auto atlas = background->getTextureAtlas()) {
            const cocos2d::ccColor3B& c = background->getColor();
            atlas->setColor(cocos2d::ccColor4B{c.r, c.g, c.b, alpha}, true);
        }
    }
    GUIFrame::clientUpdate(dt);
}

void GUIFrameButton::setTouchEnabled(bool enabled)
{
    GUIFrame::setTouchEnabled(enabled);
    updateLook();
}

void GUIFrameButton::setPressed(bool pressed)
{
    GUIFrame::setPressed(pressed);
    updateLook();
}

void GUIFrameButton::setHovered(bool hovered)
{
    GUIFrame::setHovered(hovered);
    updateLook();
}

void GUIFrameButton::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    (void)param;
    queueOwnClick(this, sender, evt, clickCallback_);
}

void GUIFrameButton::setBackgroundColor(const cocos2d::ccColor3B& color)
{
    backgroundColor_ = color;
    updateLook();
}

void GUIFrameButton::setBackgroundOpacity(int32_t opacity)
{
    backgroundOpacity_ = opacity;
    updateLook();
}

void GUIFrameButton::setBackgroundBlendFunc(const cocos2d::ccBlendFunc& blend)
{
    backgroundBlend_ = blend;
    updateLook();
}

void GUIFrameButton::setClickCallback(std::function<void()> callback)
{
    clickCallback_ = std::move(callback);
    setActionTarget(this, 0);
}

std::string buttonTilesetForStyle(const std::string& style)
{
    const std::string buttons = "static/data/gui/tilesets/general/buttons/";
    if (style == "Red")
        return buttons + "btn_light_red_shadow_h34_";
    if (style == "Blue")
        return buttons + "btn_light_blue_shadow_h34_";
    if (style == "Green")
        return buttons + "btn_light_green_shadow_h34_";
    if (style == "DarkGreen")
        return buttons + "btn_light_dark_green_shadow_h34_";
    if (style == "Split")
        return "static/data/gui/buttons/tabpanel_caption_button";
    return buttons + "btn_light_yellow_shadow_h34_";
}

GUIFrameButtonPtr createFrameButton(const std::string& prefix, const GUIWidgetPtr& content)
{
    auto button = GUIFrameButton::create();
    button->init_construct();
    button->setContent(prefix, content, content ? content->getWidth() : 0, 0);
    return button;
}

GUIFrameButtonPtr createStyledButton(const GUIWidgetPtr& content, const std::string& style)
{
    return createFrameButton(buttonTilesetForStyle(style), content);
}

namespace framebutton_detail {

const char* const kSmallGradient = "static/data/font/small_gradient.fnt";

// Short captions of CJK clients get a button at least 120 x guiScale wide.
void widenForCjk(GUILabel& label, const std::string& text)
{
    const int32_t least = int32_t(120.0f * getGuiScale());
    if (isCjkLanguage() && label.getWidth() < least)
        label.setTextWithLayout(text, least, 1, false);
}

} // namespace framebutton_detail

GUIFrameButtonPtr createLabelButton(const std::string& text, const cocos2d::ccColor3B& color, const std::string& font,
                                    const std::string& prefix)
{
    auto label = GUILabel::create(text, font, 0, 0, false);
    if (font != framebutton_detail::kSmallGradient)
        label->setColor(color);
    framebutton_detail::widenForCjk(*label, text);
    return createFrameButton(prefix, label);
}

GUIFrameButtonPtr createTextButton(const std::string& text, const std::string& style)
{
    const std::string font = style == "Red" ? framebutton_detail::kSmallGradient : "static/data/font/normal.fnt";
    return createLabelButton(text, getNamedColor("title"), font, buttonTilesetForStyle(style));
}

void createSmallTextButton(GUIFrameButton& button, const std::string& text, const std::string& style)
{
    auto label = GUILabel::create(text, framebutton_detail::kSmallGradient, 0, 0, false);
    button.setContent(buttonTilesetForStyle(style), label, label->getWidth(), 0);
}

void createPriceButton(GUIFrameButton& button, const std::string& style, const std::string& caption, int32_t amount,
                       bool real)
{
    auto row = GUIFrame::create();
    row->init_construct();
    row->setAutoWidth(true);
    row->setAutoHeight(true);
    const int32_t pad = int32_t(4 * guiScale);
    row->setPadding(pad, pad, pad, pad);
    row->setLayout(FrameLayout::Horizontal, int32_t(12 * guiScale));
    auto label = GUILabel::create(caption, framebutton_detail::kSmallGradient, 0, 0, false);
    GUIWidgetPtr price;
    if (amount != 0)
        price = guiHost().createMoney(amount, real);
    if (!price) {
        price = GUISprite::create(real ? "static/data/gui/icons/money/moneyReal.png"
                                       : "static/data/gui/icons/money/moneyGold.png");
    }
    row->addWidget(label, 0, 0.0f);
    row->addWidget(price, 0, 0.0f);
    button.setContent(buttonTilesetForStyle(style), row, row->getWidth(), 0);
}

void applyOpacityToBatch(GUIFrameButton& button, bool pulse)
{
    button.pulsing = pulse;
    TilesetPtr background = button.getAttachedNode(0);
    if (!background)
        return;
    background->setOpacity(uint8_t(std::clamp(button.getBackgroundOpacity(), 0, 255)));
    background->setColor(background->getColor());
}
