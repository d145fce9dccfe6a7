#include "gui/widgets/GUISimpleGear.h"

#include "gui/widgets/GUISprite.h"

std::shared_ptr<GUISimpleGear> GUISimpleGear::create()
{
    auto gear = std::make_shared<GUISimpleGear>();
    gear->init_construct();
    return gear;
}

GUISimpleGear::GUISimpleGear()
{
    gear_ = GUISprite::create("");
    gear_->setImage("static/data/gui/loader/loader_small_back.png", false);
    setSize(gear_->getWidth(), gear_->getHeight());
    centre_ = GUISprite::create("");
    centre_->setImage("static/data/gui/loader/loader_small_center.png", false);
    for (const auto& picture : {gear_, centre_}) {
        picture->setPosition(getWidth() / 2, getHeight() / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
        addWidget(picture, 0, 0.0f);
    }
}

GUISimpleGear::~GUISimpleGear() = default;

void GUISimpleGear::clientUpdate(float dt)
{
    if (isTouchEnabled() && isVisible() && !isHidden() && gear_) {
        angle_ += speed * dt;
        if (angle_ > 360.0f)
            angle_ -= 360.0f;
        gear_->setRotation(angle_);
    }
    GUIFrame::clientUpdate(dt);
}
