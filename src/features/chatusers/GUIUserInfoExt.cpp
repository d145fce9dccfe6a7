#include "features/chatusers/GUIUserInfoExt.h"

#include "app/Locale.h"

std::shared_ptr<GUIUserInfoExt> GUIUserInfoExt::create()
{
    auto widget = std::make_shared<GUIUserInfoExt>();
    widget->init_construct();
    return widget;
}

GUIUserInfoExt::GUIUserInfoExt() : GUIWindow2("userExtInfoWindow", 2, 0)
{
    fitToScreen(2.0f);
    setLayout(FrameLayout::Horizontal, 0);
    setChildAlignment(0x14);
    setFlag(WidgetFlag::GroupMember, true);
    setSuperTitle(localizeText("Персонаж"));
}
