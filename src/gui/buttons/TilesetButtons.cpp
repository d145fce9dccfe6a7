#include "gui/buttons/TilesetButtons.h"

#include "app/GuiScale.h"
#include "core/NamedColors.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"

#include <algorithm>

namespace tilesetbuttons_detail {

void scaleCaptionLabels(const GUIWidgetPtr& widget, float factor)
{
    if (auto label = std::dynamic_pointer_cast<GUILabel>(widget)) {
        label->setTextScale(label->getTextScale() * factor);
        return;
    }
    if (auto frame = std::dynamic_pointer_cast<GUIFrame>(widget)) {
        for (const auto& child : frame->getChildren())
            scaleCaptionLabels(child, factor);
        frame->updateLayout();
    }
}

int64_t captionLabelsWidth(const GUIWidgetPtr& widget)
{
    if (auto label = std::dynamic_pointer_cast<GUILabel>(widget))
        return label->getWidth();
    int64_t sum = 0;
    if (auto frame = std::dynamic_pointer_cast<GUIFrame>(widget))
        for (const auto& child : frame->getChildren())
            sum += captionLabelsWidth(child);
    return sum;
}

// A caption wider than the room of a fixed-width button is drawn smaller
// until it fits instead of running over the button's edges. Only its words
// shrink, not the gaps between them; truncated widths may need a second
// round.
void shrinkCaptionToRoom(const GUIWidgetPtr& caption, int32_t room)
{
    if (!caption || room <= 0)
        return;
    for (int round = 0; round < 4 && caption->getWidth() > room; ++round) {
        const int64_t words = captionLabelsWidth(caption);
        const int64_t gaps = std::max<int64_t>(int64_t(caption->getWidth()) - words, 0);
        if (words <= 0)
            return;
        const float factor = room > gaps ? float(int64_t(room) - gaps) / float(words) : 0.1f;
        scaleCaptionLabels(caption, std::clamp(factor, 0.1f, 0.99f));
    }
}

} // namespace tilesetbuttons_detail

namespace Gui {
namespace Button {

ClickableTilesetButton::ClickableTilesetButton() = default;

std::shared_ptr<ClickableTilesetButton> ClickableTilesetButton::create(
    const GUIWidgetPtr& content, const std::string& normalPrefix, const std::optional<std::string>& pressedPrefix,
    const cocos2d::ccColor3B& pressedTint, const Paddings& paddings, std::optional<int32_t> width,
    std::function<void()> callback)
{
    auto button = std::make_shared<ClickableTilesetButton>();
    setButtonContent(*button, content, width, paddings.left, paddings.bottom, paddings.right, paddings.top);
    button->setPressedLook(pressedPrefix ? ButtonWithTilesets::PressedLook::pair()
                                         : ButtonWithTilesets::PressedLook::tint(pressedTint));
    addTilesetBackground(*button, normalPrefix);
    if (pressedPrefix) {
        if (auto pressed = createNineSliceTileset(1, *pressedPrefix, 8))
            button->attachNode(pressed);
    }
    button->showTilesetVisitor(button->isPressed() || button->isSelected());
    button->setCallback(std::move(callback));
    button->setActionTarget(button.get(), 0);
    button->init_construct();
    return button;
}

} // namespace Button

namespace Default {
namespace Button {
namespace Detail {

ButtonWithTextImplFrame::ButtonWithTextImplFrame() = default;

std::shared_ptr<ButtonWithTextImplFrame> ButtonWithTextImplFrame::create(
    const std::string& text, const std::string& font, const std::optional<cocos2d::ccColor3B>& color,
    const std::string& prefix, std::optional<int32_t> width, int32_t paddingLeft, int32_t paddingRight,
    std::function<void()> callback)
{
    auto button = std::make_shared<ButtonWithTextImplFrame>();
    auto caption = GUILabel::create(text, font, 0, 0, false);
    if (color)
        caption->setColor(*color);
    button->addWidget(caption);
    button->setLayout(FrameLayout::Vertical, 0);
    button->setChildAlignment(3);
    button->setAutoWidth(!width);
    if (width)
        button->setWidth(*width);
    button->setAutoHeight(false);
    button->setPadding(paddingLeft, 0, paddingRight, 0);
    if (width) {
        ::tilesetbuttons_detail::shrinkCaptionToRoom(caption, *width - paddingLeft - paddingRight);
        button->updateLayout();
    }
    button->setPressedLook(Gui::Button::ButtonWithTilesets::PressedLook::tint({191, 191, 191}));
    addTilesetBackground(*button, prefix);
    button->showTilesetVisitor(button->isPressed() || button->isSelected());
    button->setCallback(std::move(callback));
    button->setActionTarget(button.get(), 0);
    button->caption_ = caption;
    button->captionColor_ = color ? *color : cocos2d::ccColor3B{255, 255, 255};
    button->init_construct();
    return button;
}

void ButtonWithTextImplFrame::setText(const std::string& text)
{
    if (caption_) {
        caption_->setText(text);
        updateLayout();
    }
}

void ButtonWithTextImplFrame::onColorChanged(const cocos2d::ccColor3B& color)
{
    if (caption_)
        caption_->setColor(cocos2d::ccColor3B{uint8_t(captionColor_.r * color.r / 255),
                                              uint8_t(captionColor_.g * color.g / 255),
                                              uint8_t(captionColor_.b * color.b / 255)});
    ButtonWithTilesetsLayer::onColorChanged(color);
}

} // namespace Detail
} // namespace Button
} // namespace Default
} // namespace Gui

std::shared_ptr<GUICustomRichTextView> createButtonCaption(const std::string& text, const std::string& font,
                                                           const std::optional<cocos2d::ccColor3B>& color)
{
    auto view = GUICustomRichTextView::create(0, 0);
    view->setAutoWidth(true);
    TextStyle style;
    style.font = font;
    if (color)
        style.color = *color;
    style.resolveFont();
    view->pushStyle(style);
    view->setText(text, int32_t(-10 * guiScale), false);
    return view;
}

void setButtonContent(GUIFrame& frame, const GUIWidgetPtr& content, std::optional<int32_t> width, int32_t paddingLeft,
                      int32_t paddingBottom, int32_t paddingRight, int32_t paddingTop)
{
    frame.setLayout(FrameLayout::Vertical, 0);
    frame.setChildAlignment(3);
    frame.setPadding(paddingLeft, paddingBottom, paddingRight, paddingTop);
    if (width)
        frame.setWidth(*width);
    else
        frame.setAutoWidth(true);
    if (content)
        frame.addWidget(content);
    if (content && width) {
        tilesetbuttons_detail::shrinkCaptionToRoom(content, *width - paddingLeft - paddingRight);
        frame.updateLayout();
    }
}

void addTilesetBackground(GUIWidget& widget, const std::string& prefix)
{
    auto tileset = createNineSliceTileset(0, prefix, 8);
    if (!tileset)
        return;
    if (widget.getHeight() == 0)
        widget.setHeight(tileset->getMinHeight());
    widget.attachNode(tileset);
}

Gui::Button::ClickableTilesetButtonPtr makeTilesetTextButton(const std::string& text, const std::string& font,
                                                            const std::optional<cocos2d::ccColor3B>& color,
                                                            const std::string& normalPrefix,
                                                            const std::string& pressedPrefix,
                                                            std::function<void()> callback,
                                                            std::optional<int32_t> width)
{
    const int32_t side = int32_t(20 * guiScale);
    Gui::Button::ClickableTilesetButton::Paddings paddings;
    paddings.left = side;
    paddings.right = side;
    return Gui::Button::ClickableTilesetButton::create(
        createButtonCaption(text, font, color), normalPrefix,
        pressedPrefix.empty() ? std::nullopt : std::optional<std::string>(pressedPrefix), {191, 191, 191}, paddings,
        width, std::move(callback));
}

Gui::Button::ClickableTilesetButtonPtr makeGreenButton(const std::string& text)
{
    return makeTilesetTextButton(text, "static/data/font/normal.fnt", getNamedColor("title"),
                                 "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_",
                                 "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h34_", nullptr,
                                 std::nullopt);
}

Gui::Button::ClickableTilesetButtonPtr makeRedButton(const std::string& text)
{
    return makeTilesetTextButton(text, "static/data/font/small_gradient.fnt", std::nullopt,
                                 "static/data/gui/tilesets/general/buttons/btn_light_red_shadow_h34_",
                                 "static/data/gui/tilesets/general/buttons/btn_light_red_pressed_h34_", nullptr,
                                 std::nullopt);
}
