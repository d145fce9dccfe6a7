#pragma once

#include "core/Evt.h"
#include "engine/ccColor3B.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "gui/core/WidgetParam.h"

#include <functional>
#include <string>
#include <utility>

// Buttons as a stack of small layers over a GUIFrame (or a class derived
// from it), each adding one concern; a concrete button composes the layers
// it needs.
namespace Gui {
namespace Button {

// State hooks, called whenever the pressed, selected, opacity, colour or
// touch-enabled state changes. The widget's own colour is not stored and
// its children are not recoloured: the hooks decide what a colour means.
template <class Base>
class Widget : public Base {
public:
    using Base::Base;

    void setOpacity(uint8_t opacity) override
    {
        GUIWidget::setOpacity(opacity);
        for (const GUIWidgetPtr& child : this->getChildren())
            child->setOpacity(opacity);
        onOpacityChanged(opacity);
    }
    void setColor(const cocos2d::ccColor3B& color) override { onColorChanged(color); }
    void setSelected(bool selected) override
    {
        Base::setSelected(selected);
        onSelectedChanged(this->isSelected() || this->isPressed());
    }
    void setPressed(bool pressed) override
    {
        Base::setPressed(pressed);
        onPressedChanged(this->isPressed() || this->isSelected());
    }
    void setTouchEnabled(bool enabled) override
    {
        Base::setTouchEnabled(enabled);
        onTouchEnabledChanged(enabled);
    }

    virtual void onPressedChanged(bool) {}
    virtual void onSelectedChanged(bool) {}
    virtual void onOpacityChanged(uint8_t) {}
    virtual void onColorChanged(const cocos2d::ccColor3B&) {}
    virtual void onTouchEnabledChanged(bool) {}
};

namespace ButtonWithText {
// A caption whose text can change.
template <class Base>
class Widget : public Base {
public:
    using Base::Base;
    virtual void setText(const std::string& text) = 0;
};
} // namespace ButtonWithText

namespace ButtonWithTilesets {
// How the pressed state shows: the tileset pair (key 1 pressed, key 0
// normal) or a tint of the tilesets.
struct PressedLook {
    bool tilesetPair = false;
    cocos2d::ccColor3B color{191, 191, 191};

    static PressedLook pair() { return PressedLook{true, {255, 255, 255}}; }
    static PressedLook tint(const cocos2d::ccColor3B& c) { return PressedLook{false, c}; }
};

// The nine-slice look: the attached tilesets follow the pressed or selected
// state, the opacity and the colour, and draw at half opacity while the
// widget is disabled.
template <class Base>
class Widget : public Base {
public:
    using Base::Base;

    void onPressedChanged(bool shown) override { showTilesetVisitor(shown); }
    void onSelectedChanged(bool shown) override { showTilesetVisitor(shown); }
    void onOpacityChanged(uint8_t opacity) override
    {
        tilesetOpacity_ = opacity;
        forEachTileset([&](Tileset& t) { t.setOpacity(opacity); });
    }
    void onColorChanged(const cocos2d::ccColor3B& color) override
    {
        forEachTileset([&](Tileset& t) { t.setColor(color); });
    }
    void onTouchEnabledChanged(bool enabled) override
    {
        const uint8_t opacity = enabled ? tilesetOpacity_ : uint8_t(tilesetOpacity_ >> 1);
        forEachTileset([&](Tileset& t) { t.setOpacity(opacity); });
    }

    void showTilesetVisitor(bool shown)
    {
        if (pressedLook_.tilesetPair) {
            if (shown) {
                this->hideAttachedNode(0);
                this->showAttachedNode(1);
            } else {
                this->showAttachedNode(0);
                this->hideAttachedNode(1);
            }
            return;
        }
        this->setColor(shown ? pressedLook_.color : cocos2d::ccColor3B{255, 255, 255});
    }

    void setPressedLook(const PressedLook& look) { pressedLook_ = look; }
    const PressedLook& getPressedLook() const { return pressedLook_; }
    uint8_t getTilesetOpacity() const { return tilesetOpacity_; }

protected:
    template <class F>
    void forEachTileset(F f)
    {
        for (int32_t key : {0, 1})
            if (const auto tileset = this->getAttachedNode(key))
                f(*tileset);
    }

    PressedLook pressedLook_;
    uint8_t tilesetOpacity_ = 255;
};
} // namespace ButtonWithTilesets

namespace ActionAdapter {
// Runs a callback when the widget itself is clicked. The widget is its own
// action target (id 0); an owner that makes itself the target receives the
// click instead and the callback no longer runs.
template <class Base>
class Widget : public Base {
public:
    template <class... Args>
    explicit Widget(Args&&... args) : Base(std::forward<Args>(args)...)
    {
        this->setActionTarget(this, 0);
    }

    void onWidgetAction(GUIWidget* sender, int32_t, Evt evt, WidgetParam&) override
    {
        if (sender == this && evt == Evt::WidgetClick && callback_)
            callback_();
    }

    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    const std::function<void()>& getCallback() const { return callback_; }

protected:
    std::function<void()> callback_;
};
} // namespace ActionAdapter

} // namespace Button
} // namespace Gui
