#include "features/items/GUIMedalInfo.h"

#include "gui/widgets/GUILazySprite.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIMedalInfo> GUIMedalInfo::create()
{
    auto widget = std::make_shared<GUIMedalInfo>();
    widget->init_construct();
    return widget;
}

GUIMedalInfo::GUIMedalInfo() : GUIWindow2("medalInfoWindow", 1, 200)
{
    picture_ = WindowShell::setUpPictureInfoWindow(*this);
    info_ = GUIFrame::createWithSize(getInnerWidth(), 0);
    info_->setAutoHeight(true);
    info_->setLayout(FrameLayout::Vertical, 0);
    info_->setChildAlignment(0x24);
    addWidget(info_, 0, 0.0f);
    WindowShell::centre(*this);
}
