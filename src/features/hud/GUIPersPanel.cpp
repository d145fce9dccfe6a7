#include "features/hud/GUIPersPanel.h"

#include "gui/widgets/GUISprite.h"

std::shared_ptr<GUIPersPanel> GUIPersPanel::create()
{
    auto widget = std::make_shared<GUIPersPanel>();
    widget->init_construct();
    return widget;
}

GUIPersPanel::GUIPersPanel()
{
    setName("my_panel");
}

void GUIPersPanel::setFollowTarget(const TargetObjectVO& target)
{
    followTarget_ = target;
    if (followPointer_)
        return;
    const std::string icon = target.getStatus().empty() ? std::string("mouse") : target.getStatus();
    followPointer_ = GUISprite::create("static/data/gui/follow/" + icon + "ActionIcon.png");
    followPointer_->setFlag(WidgetFlag::IgnoredByLayout, true);
    followPointer_->setPosition(getWidth(), getHeight() / 2, 0x6);
    addWidget(followPointer_, -1, 1.0f);
}

void GUIPersPanel::clearFollowTarget()
{
    followTarget_ = TargetObjectVO();
    if (!followPointer_)
        return;
    removeWidget(followPointer_);
    followPointer_.reset();
}
