#pragma once

#include "engine/CCProtocols.h"
#include "gui/core/GUIFrame.h"

#include <functional>
#include <string>

class GUIFrameButton;
using GUIFrameButtonPtr = std::shared_ptr<GUIFrameButton>;

// A nine-slice background (attached node 0) around one content widget. The
// background darkens while pressed or hovered, can turn grey while disabled
// and can pulse; the content keeps its own colours.
class GUIFrameButton : public GUIFrame {
public:
    static GUIFrameButtonPtr create();

    GUIFrameButton();
    ~GUIFrameButton() override;

    void clientUpdate(float dt) override;
    void setTouchEnabled(bool enabled) override;
    void setPressed(bool pressed) override;
    void setHovered(bool hovered) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    virtual void setBackgroundColor(const cocos2d::ccColor3B& color);
    virtual void setBackgroundOpacity(int32_t opacity);
    virtual void setBackgroundBlendFunc(const cocos2d::ccBlendFunc& blend);

    // Replaces background and content: the tileset of the prefix, padding
    // from its borders, the content centred; the height is the tileset's
    // natural height (0 while the GUI atlas is not loaded).
    void setContent(const std::string& prefix, const GUIWidgetPtr& content, int32_t contentWidth,
                    int32_t bottomPadding);
    void setStyledContent(const GUIWidgetPtr& content, const std::string& style);
    void updateLook();
    void setClickCallback(std::function<void()> callback);

    bool greyWhenDisabled = false;
    bool pulsing = false;

    float getPulsePhase() const { return pulsePhase_; }
    const cocos2d::ccColor3B& getBackgroundColor() const { return backgroundColor_; }
    int32_t getBackgroundOpacity() const { return backgroundOpacity_; }
    void setBackgroundShader(const std::string& name) { backgroundShader_ = name; }

private:
    float pulsePhase_ = 0.0f;
    cocos2d::ccColor3B backgroundColor_{255, 255, 255};
    int32_t backgroundOpacity_ = 255;
    cocos2d::ccBlendFunc backgroundBlend_;
    std::string backgroundShader_;
    std::function<void()> clickCallback_;
};

// The tileset prefix of a button colour style ("Red", "Blue", "Green",
// "DarkGreen", "Split"; anything else is yellow). Exact names.
std::string buttonTilesetForStyle(const std::string& style);

GUIFrameButtonPtr createFrameButton(const std::string& prefix, const GUIWidgetPtr& content);
GUIFrameButtonPtr createStyledButton(const GUIWidgetPtr& content, const std::string& style);
// A label of the text in the font, coloured unless the font is the small
// gold gradient, at least 120 x guiScale wide in CJK clients.
GUIFrameButtonPtr createLabelButton(const std::string& text, const cocos2d::ccColor3B& color, const std::string& font,
                                    const std::string& prefix);
GUIFrameButtonPtr createTextButton(const std::string& text, const std::string& style);
// Fills the button with a label of the text in the small gradient font.
void createSmallTextButton(GUIFrameButton& button, const std::string& text, const std::string& style);
// Fills the button with a row of the caption and a price: the amount as
// coins (zero coins left out) or as premium money, or the currency's picture
// alone for an amount of 0.
void createPriceButton(GUIFrameButton& button, const std::string& style, const std::string& caption, int32_t amount,
                       bool real);

// Switches the pulse of a framed button's background; switching it off
// restores the full background opacity.
void applyOpacityToBatch(GUIFrameButton& button, bool pulse);
