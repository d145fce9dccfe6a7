#pragma once

#include "gui/core/GUIFrame.h"

class GUISprite;
class GUIPushButton;
using GUIPushButtonPtr = std::shared_ptr<GUIPushButton>;

// A two-picture button: the pressed picture replaces the normal one while
// pressed, and while selected when showPressedWhenSelected is set.
class GUIPushButton : public GUIFrame {
public:
    static GUIPushButtonPtr create(const std::string& normalPath, const std::string& pressedPath,
                                   bool showPressedWhenSelected);

    GUIPushButton(const std::string& normalPath, const std::string& pressedPath, bool showPressedWhenSelected);
    ~GUIPushButton() override;

    void setSelected(bool selected) override;
    void setPressed(bool pressed) override;

    const std::shared_ptr<GUISprite>& getNormalPicture() const { return normal_; }
    const std::shared_ptr<GUISprite>& getPressedPicture() const { return pressed_; }

private:
    void showLook();

    std::shared_ptr<GUISprite> normal_;
    std::shared_ptr<GUISprite> pressed_;
    bool showPressedWhenSelected_ = false;
};
