#pragma once

#include "engine/ccColor3B.h"
#include "gui/buttons/ButtonMixins.h"
#include "gui/core/GUIFrame.h"

#include <string>

class GUISprite;
class Tileset;

// A small square box with a nine-slice background and a check mark shown
// while checked; toggled by its own click unless its owner takes the clicks
// away (action target cleared). Its click callback is the toggle.
class GUICheckBox : public Gui::Button::ActionAdapter::Widget<GUIFrame> {
public:
    static std::shared_ptr<GUICheckBox> create(const std::string& tilesetPrefix, const std::string& checkImage);

    GUICheckBox(const std::string& tilesetPrefix, const std::string& checkImage);
    ~GUICheckBox() override;

    void setChecked(bool value);
    bool isChecked() const { return checked_; }
    void toggle();

    const std::shared_ptr<GUISprite>& getCheckMark() const { return checkMark_; }
    const GUIFramePtr& getInnerBox() const { return innerBox_; }

    // Recoloured with the colour of the state on every change.
    GUIWidgetPtr caption;
    cocos2d::ccColor3B uncheckedColor{255, 255, 255};
    cocos2d::ccColor3B checkedColor{255, 255, 255};

private:
    void showState();

    bool checked_ = false;
    std::shared_ptr<GUISprite> checkMark_;
    GUIFramePtr innerBox_;
    std::shared_ptr<Tileset> background_;
};
