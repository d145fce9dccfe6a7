#pragma once

#include "gui/buttons/ButtonMixins.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class GUILabel;
class GUICustomRichTextView;

namespace Gui {
namespace Button {
using TilesetButton = ButtonWithTilesets::Widget<Widget<GUIFrame>>;

// A tileset button around any content, run by a callback on its own click.
class ClickableTilesetButton : public ActionAdapter::Widget<TilesetButton> {
public:
    struct Paddings {
        int32_t left = 0, bottom = 0, right = 0, top = 0;
    };
    // The pressed look is the tileset of pressedPrefix when given, else the
    // tint.
    static std::shared_ptr<ClickableTilesetButton> create(const GUIWidgetPtr& content, const std::string& normalPrefix,
                                                          const std::optional<std::string>& pressedPrefix,
                                                          const cocos2d::ccColor3B& pressedTint,
                                                          const Paddings& paddings, std::optional<int32_t> width,
                                                          std::function<void()> callback);
    ClickableTilesetButton();
};
using ClickableTilesetButtonPtr = std::shared_ptr<ClickableTilesetButton>;
} // namespace Button

namespace Default {
namespace Button {
namespace Detail {
// The standard text button: a label caption over one tileset; pressed or
// selected tints tileset and caption with 191, 191, 191.
using ButtonWithTilesetsLayer =
    Gui::Button::ButtonWithTilesets::Widget<Gui::Button::ButtonWithText::Widget<Gui::Button::Widget<GUIFrame>>>;

class ButtonWithTextImplFrame : public Gui::Button::ActionAdapter::Widget<ButtonWithTilesetsLayer> {
public:
    static std::shared_ptr<ButtonWithTextImplFrame> create(const std::string& text, const std::string& font,
                                                           const std::optional<cocos2d::ccColor3B>& color,
                                                           const std::string& prefix, std::optional<int32_t> width,
                                                           int32_t paddingLeft, int32_t paddingRight,
                                                           std::function<void()> callback);
    ButtonWithTextImplFrame();

    void setText(const std::string& text) override;
    void onColorChanged(const cocos2d::ccColor3B& color) override;

    const std::shared_ptr<GUILabel>& getCaption() const { return caption_; }
    const cocos2d::ccColor3B& getCaptionColor() const { return captionColor_; }

private:
    std::shared_ptr<GUILabel> caption_;
    cocos2d::ccColor3B captionColor_{255, 255, 255};
};
} // namespace Detail
} // namespace Button
} // namespace Default
} // namespace Gui

// A markup caption in the font (and colour), growing with its text.
std::shared_ptr<GUICustomRichTextView> createButtonCaption(const std::string& text, const std::string& font,
                                                           const std::optional<cocos2d::ccColor3B>& color);
// Vertical centred layout with the paddings around the content; a fixed
// width when given, else the width follows the content.
void setButtonContent(GUIFrame& frame, const GUIWidgetPtr& content, std::optional<int32_t> width, int32_t paddingLeft,
                      int32_t paddingBottom, int32_t paddingRight, int32_t paddingTop);
// Attaches the nine-slice of the prefix as key 0; a widget without height
// takes the tileset's minimum height. Without the GUI atlas nothing is
// attached and the height stays.
void addTilesetBackground(GUIWidget& widget, const std::string& prefix);

Gui::Button::ClickableTilesetButtonPtr makeTilesetTextButton(const std::string& text, const std::string& font,
                                                            const std::optional<cocos2d::ccColor3B>& color,
                                                            const std::string& normalPrefix,
                                                            const std::string& pressedPrefix,
                                                            std::function<void()> callback,
                                                            std::optional<int32_t> width);
Gui::Button::ClickableTilesetButtonPtr makeGreenButton(const std::string& text);
Gui::Button::ClickableTilesetButtonPtr makeRedButton(const std::string& text);
