#include "gui/buttons/GUIPushButton.h"

#include "gui/widgets/GUISprite.h"

GUIPushButtonPtr GUIPushButton::create(const std::string& normalPath, const std::string& pressedPath,
                                       bool showPressedWhenSelected)
{
    return std::make_shared<GUIPushButton>(normalPath, pressedPath, showPressedWhenSelected);
}

GUIPushButton::GUIPushButton(const std::string& normalPath, const std::string& pressedPath,
                             bool showPressedWhenSelected)
    : showPressedWhenSelected_(showPressedWhenSelected)
{
    setLayout(FrameLayout::Horizontal, 0);
    setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    setAutoWidth(true);
    setAutoHeight(true);
    normal_ = std::make_shared<GUISprite>();
    normal_->init_construct();
    normal_->setImage(normalPath, false);
    pressed_ = std::make_shared<GUISprite>();
    pressed_->init_construct();
    pressed_->setImage(pressedPath, false);
    pressed_->setVisible(false);
    addWidget(normal_, 0, 0.0f);
    addWidget(pressed_, 0, 0.0f);
}

GUIPushButton::~GUIPushButton() = default;

void GUIPushButton::showLook()
{
    const bool down = isPressed() || isSelected();
    pressed_->setVisible(down);
    normal_->setVisible(!down);
    updateLayout();
}

void GUIPushButton::setSelected(bool selected)
{
    GUIFrame::setSelected(selected);
    if (showPressedWhenSelected_)
        showLook();
}

void GUIPushButton::setPressed(bool pressed)
{
    GUIFrame::setPressed(pressed);
    showLook();
}
