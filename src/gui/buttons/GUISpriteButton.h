#pragma once

#include "gui/widgets/GUILazySprite.h"

#include <functional>

class GUISpriteButton;
using GUISpriteButtonPtr = std::shared_ptr<GUISpriteButton>;

// A clickable picture (possibly arriving later): darkens while pressed or
// hovered, grey while disabled, plays "button" on a click and the effect
// "tap_uni" on a press.
class GUISpriteButton : public GUILazySprite {
public:
    static GUISpriteButtonPtr create(const std::string& path);
    // An empty button whose picture the owner sets later; already constructed.
    static GUISpriteButtonPtr createEmpty();

    explicit GUISpriteButton(const std::string& path);
    ~GUISpriteButton() override;

    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    // Runs the callback one frame after each click; the button becomes its
    // own action target.
    void setClickCallback(std::function<void()> callback);

private:
    std::function<void()> clickCallback_;
};

// Queues the callback of a button's own click on the main-thread queue, so
// it runs at the start of the next frame and may destroy the button.
void queueOwnClick(GUIWidget* button, GUIWidget* sender, Evt evt, const std::function<void()>& callback);
